// The number of the level being played (its index plus `_addToValue`), bare or through the
// localised format `_locKey`, again for every new level and every change of language.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <string>

class TextLevelIndexBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::LevelDesign::LevelStartData,
                                                             Velmo::Engine::Label> {
public:
    std::string _locKey;
    int _addToValue = 0;
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(ILevelInitializedStream& levelInitializedStream,
              Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              Velmo::Engine::Localization& localization);
    void SetValue(const Velmo::Common::LevelDesign::LevelStartData& level);

private:
    Velmo::Engine::Localization* _localization = nullptr;
};
