// Opens nothing: where there is no window (headless runs) each address and clipboard text is
// written to the log instead.
#pragma once

#include "core/rx/sources/Values.h"
#include "core/services/IOpenAddress.h"
#include "engine/log/Log.h"

namespace Velmo::Platform {

class LogOpenAddress final : public IOpenAddress {
public:
    void Open(std::string_view address) override { Engine::Log::Info("Open address: {}", address); }
    Common::Rx::Observable<std::string> Unopened() override { return Common::Rx::Never<std::string>(); }
};

}  // namespace Velmo::Platform
