// Every stream operator.
#pragma once

#include "core/rx/operators/CombineLatest.h"
#include "core/rx/operators/Concat.h"
#include "core/rx/operators/Delay.h"
#include "core/rx/operators/DistinctUntilChanged.h"
#include "core/rx/operators/Do.h"
#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Multicast.h"
#include "core/rx/operators/ObserveOnMainThread.h"
#include "core/rx/operators/Scan.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Switch.h"
#include "core/rx/operators/Take.h"
#include "core/rx/operators/Trace.h"
#include "core/rx/operators/Where.h"
#include "core/rx/operators/WithLatestFrom.h"
#include "core/rx/operators/Zip.h"
