// What came back for one HTTP request: the status and body of a whole answer, or why none came.
#pragma once

#include <string>

namespace Velmo::Platform {

struct HttpResponse {
    // False when no whole answer arrived; `error` then says why, without the address or a header.
    bool completed = false;
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace Velmo::Platform
