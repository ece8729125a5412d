/*
 * Loads libcurl at run time and fills a table of function pointers that the HTTP client calls
 * through. The constructor opens the library, resolves each symbol by name and then runs curl's
 * global initialisation. The error text doubles as the state: the library counts as loaded while
 * it is empty, so one failed step marks the whole object as not loaded.
 */
#include "platform/http/CurlLibrary.h"

#include <fmt/format.h>

#include <dlfcn.h>

namespace Velmo::Platform {

const CurlLibrary& CurlLibrary::Shared() {
    static const auto* const library = new CurlLibrary(SharedName);
    return *library;
}

CurlLibrary::CurlLibrary(const char* soname)
    : _soname(soname), _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (_handle == nullptr) {
        _error = fmt::format("cannot load {}: {}", soname, dlerror());
        return;
    }
    Resolve(globalInit, "curl_global_init");
    Resolve(easyInit, "curl_easy_init");
    Resolve(easyCleanup, "curl_easy_cleanup");
    Resolve(easySetopt, "curl_easy_setopt");
    Resolve(easyGetinfo, "curl_easy_getinfo");
    Resolve(easyStrerror, "curl_easy_strerror");
    Resolve(slistAppend, "curl_slist_append");
    Resolve(slistFreeAll, "curl_slist_free_all");
    Resolve(multiInit, "curl_multi_init");
    Resolve(multiCleanup, "curl_multi_cleanup");
    Resolve(multiAddHandle, "curl_multi_add_handle");
    Resolve(multiRemoveHandle, "curl_multi_remove_handle");
    Resolve(multiPerform, "curl_multi_perform");
    Resolve(multiPoll, "curl_multi_poll");
    Resolve(multiWakeup, "curl_multi_wakeup");
    Resolve(multiInfoRead, "curl_multi_info_read");
    Resolve(multiStrerror, "curl_multi_strerror");
    // Loaded() is true here only if every symbol was found, so globalInit cannot be null when it
    // is called.
    if (Loaded() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        _error = fmt::format("cannot initialise {}", soname);
}

template <typename Function>
void CurlLibrary::Resolve(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(_handle, name));
    // Keeps the first missing symbol as the reason; later ones are still looked up but do not
    // replace it.
    if (function == nullptr && _error.empty()) _error = fmt::format("{} lacks {}", _soname, name);
}

}  // namespace Velmo::Platform
