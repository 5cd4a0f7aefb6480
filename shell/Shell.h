#pragma once

#include "BasicPort.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "MaterialsPort.h"
#include "PrintingPort.h"
#include "RecordsPort.h"
#include "ShellCalls.h"
#include "Timers.h"
#include "WindowPort.h"

// What the subsystems of the main window share, one port per owner: a subsystem builds its own
// controls and fills in its port; a neighbour reaches them only through the Shell. app builds
// the subsystems in the order that fills every port before a neighbour requires it.
struct Shell : ShellCalls,
               WindowPort,
               LayoutServices,
               Timers,
               BasicPort,
               EquipmentPort,
               MaterialsPort,
               KeypadPort,
               RecordsPort,
               PrintingPort {};
