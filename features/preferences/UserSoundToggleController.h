// The settings screen's sound switch: opens showing the stored choice, and each move of it is
// stored in "ToggleSound" and mutes or restores everything at once through the global volume.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "ui/widgets/ImprovedToggle.h"

class UserSoundToggleController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(Velmo::Common::DI::Id<"ToggleSound", ImprovedToggle&> toggle);
    void Initialize() override;

private:
    static void Apply(bool soundOn);

    ImprovedToggle* _toggle = nullptr;
};
