// The level label that names the kind of level: the localised format of the first `_locKeys` entry
// for the level's lattice type (else `_defaultLocKey`, else the bare number) filled with the
// level's index plus `_addToValue`, again for every new level and every change of language. A
// practice board shows `_practiceLocKey` when it is set.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/levels/Level.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <string>
#include <vector>

class TextLatticeLevelIndexBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::LevelDesign::LevelStartData,
                                                             Velmo::Engine::Label> {
public:
    struct LevelText {
        std::string locKey;
        Velmo::Common::LevelDesign::Level::LatticeType latticeType =
            Velmo::Common::LevelDesign::Level::LatticeType::normal;
    };

    std::vector<LevelText> _locKeys;
    std::string _defaultLocKey;
    // A practice board (opened from a shared code) is named by this term instead; empty: like any.
    std::string _practiceLocKey;
    int _addToValue = 0;
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(ILevelInitializedStream& levelInitializedStream,
              Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              Velmo::Engine::Localization& localization);
    void SetValue(const Velmo::Common::LevelDesign::LevelStartData& level);

    const std::string& TermFor(Velmo::Common::LevelDesign::Level::LatticeType latticeType) const;

private:
    Velmo::Engine::Localization* _localization = nullptr;
};
