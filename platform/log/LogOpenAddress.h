// Opens nothing: where there is no window (headless runs) each address and clipboard text is
// written to the log instead.
#pragma once

#include "core/services/IOpenAddress.h"
#include "engine/log/Log.h"

namespace Velmo::Platform {

class LogOpenAddress final : public IOpenAddress {
public:
    void Open(std::string_view address) override { Engine::Log::Info("Open address: {}", address); }
};

}  // namespace Velmo::Platform
