// Every stream source.
#pragma once

#include "core/rx/sources/Create.h"
#include "core/rx/sources/FramesThatRun.h"
#include "core/rx/sources/KeyDown.h"
#include "core/rx/sources/Timer.h"
#include "core/rx/sources/TimerFrame.h"
#include "core/rx/sources/Values.h"
