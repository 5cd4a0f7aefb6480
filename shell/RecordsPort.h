#pragma once

// Filled by records (the start window, the save window and the record file): what the other
// subsystems reach of them. The records subsystem adds its slots here.
struct RecordsPort {};
