// The project context's installer: it binds nothing of its own and names the composite
// disposable that lives as long as the application.
#pragma once

#include <string_view>

struct ProjectInstaller {
    static constexpr std::string_view ProjectDisposableId = "ProjectDisposable";
};
