// Every kind of disposable.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/disposables/Disposable.h"
#include "core/rx/disposables/SerialDisposable.h"
