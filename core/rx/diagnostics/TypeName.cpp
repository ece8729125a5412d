/*
 * Turns a mangled C++ type name into readable text, or returns the input unchanged when the ABI
 * call reports failure.
 */
#include "core/rx/diagnostics/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Velmo::Common::Rx {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace Velmo::Common::Rx
