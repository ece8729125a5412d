// The reactive core in one include: streams, observers, disposables, subjects, sources and
// operators. Single-threaded (main thread) except the hand-over of ObserveOnMainThread.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/diagnostics/ToText.h"
#include "core/rx/diagnostics/TypeName.h"
#include "core/rx/disposables/Disposables.h"
#include "core/rx/observable/ConnectableObservable.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/IObserver.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/observable/Observer.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/Operators.h"
#include "core/rx/schedulers/Schedulers.h"
#include "core/rx/sources/Sources.h"
#include "core/rx/subjects/Subjects.h"

namespace rx = Velmo::Common::Rx;
