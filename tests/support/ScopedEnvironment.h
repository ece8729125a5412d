// An environment variable set (or, with nullptr, removed) for the life of a test's scope, then
// given back the value it had.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Velmo::Testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace Velmo::Testing
