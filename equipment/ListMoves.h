#pragma once

#include "Controls.h"

// A list shows its lines in a view of its own, whose pointer moves the list never sees: this
// makes every move over the lines run the list's MouseMove (with no button or position).
void reportMovesOverLines(ListBox* list);
