// Type names for stream traces and warnings, from the engine's demangler.
#pragma once

#include "engine/log/TypeName.h"

namespace Velmo::Common::Rx {

using Engine::Demangle;
using Engine::TypeName;
using Engine::TypeNameOf;

}  // namespace Velmo::Common::Rx
