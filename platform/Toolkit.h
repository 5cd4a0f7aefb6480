#pragma once

// What the toolkit reads of the environment once, as the application object is made; called
// before it. The pixel density the twips assume (15 to the pixel: 96 dots to the inch), unless
// one is set. And Qt's own event loop in place of GLib's: GLib's wakes the loop with a system
// call for every event posted, and a widget posts two of its own when it is made and shown, so
// the ten thousand cells of a long table cost twenty thousand calls. Nothing here needs GLib's
// loop: the program opens no dialog of the desktop's own.
void prepareToolkit();
