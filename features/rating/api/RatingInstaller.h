// The rating prompt's bindings, run among the game's popup bindings: the due stream, the
// controller, and the popup's buttons (any click answers the prompt).
#pragma once

#include "core/di/IInstaller.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Rating {

class RatingInstaller final : public Velmo::Common::DI::IInstaller {
public:
    std::vector<Velmo::Engine::Button*> buttons;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

}  // namespace Rating
