// The language code the player clicked, only when it differs from the language in use.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <string>

struct ILanguageSelectionStream : Velmo::Common::Rx::IObservable<std::string> {};
