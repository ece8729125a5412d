// libcurl, loaded by the first client rather than at start: most runs never fetch, and the library
// maps a TLS and protocol stack the game would otherwise load for nothing. Compiled against
// curl's header, so the functions keep their types.
#pragma once

#include <curl/curl.h>

#include <string>

namespace Velmo::Platform {

class CurlLibrary {
public:
    static constexpr const char* SharedName = "libcurl.so.4";

    // The process's copy, loaded and initialised once, on the first call from any thread; never
    // unloaded, since worker threads may still use it at exit.
    static const CurlLibrary& Shared();

    // Loads `soname` and resolves every function the client calls; Loaded() says whether it could.
    explicit CurlLibrary(const char* soname);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool Loaded() const { return _error.empty(); }
    // Why it is not loaded, naming the library; empty when it is.
    const std::string& Error() const { return _error; }

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_strerror) multiStrerror = nullptr;

private:
    template <typename Function>
    void Resolve(Function& function, const char* name);

    const char* _soname;
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace Velmo::Platform
