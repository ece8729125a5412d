// A configuration file that cannot be used: unreadable, not JSON, or not a JSON object.
#pragma once

#include <stdexcept>

namespace Velmo::Common {

class ApplicationConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Common
