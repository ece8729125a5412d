// Every kind of subject.
#pragma once

#include "core/rx/subjects/BehaviorSubject.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "core/rx/subjects/Subject.h"
