// One HTTP request as the client sends it: what goes out, and the limits that keep a slow or
// oversized answer from stalling or flooding the caller.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Velmo::Platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    // http:// or https:// only; other schemes fail. Never part of an error text.
    std::string url;
    // Whole header lines, "Name: value"; they may hold a key, so they are never reported either. A
    // line holding a control character (CR, LF) fails the request before anything is sent.
    std::vector<std::string> headers;
    // Sent as is with a POST.
    std::string body;
    std::chrono::milliseconds connectTimeout{5000};
    // The whole transfer, connection included.
    std::chrono::milliseconds totalTimeout{15000};
    // A longer answer body fails the request.
    std::size_t maxBodyBytes = 64 * 1024;
};

}  // namespace Velmo::Platform
