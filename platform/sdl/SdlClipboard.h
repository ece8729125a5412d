// The desktop's clipboard through SDL; usable while the window's video subsystem is up.
#pragma once

#include "core/services/IClipboard.h"

namespace Velmo::Sdl {

class SdlClipboard final : public Platform::IClipboard {
public:
    void SetText(std::string_view text) override;
    std::string Text() const override;
};

}  // namespace Velmo::Sdl
