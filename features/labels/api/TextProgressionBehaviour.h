// The player's progression, bare or through the localised format `_locKey`.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "game/user/IUserProgressStream.h"

#include <string>

class TextProgressionBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<int, Velmo::Engine::Label> {
public:
    // Translation term that receives the number; when empty, the number stands alone.
    std::string _locKey;
    // Optional second label given the same text; null when there is none.
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
              Velmo::Engine::Localization& localization);
    void SetValue(int progression);

private:
    // Null until Init; SetValue then writes the bare number even if a key is set.
    Velmo::Engine::Localization* _localization = nullptr;
};
