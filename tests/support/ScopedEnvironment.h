// An environment variable set for the life of a test's scope, then removed.
#pragma once

#include <cstdlib>

namespace Velmo::Testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
    ~ScopedEnvironment() { unsetenv(_name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
};

}  // namespace Velmo::Testing
