// Writes the hint price on a label (and an optional second one), plain or through a localised
// format, again on every price and every language change.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "game/config/HintConfig.h"
#include "game/config/streams/IHintConfigStream.h"

#include <string>

class TextHintCostBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::User::HintConfig,
                                                             Velmo::Engine::Label> {
public:
    std::string _locKey;
    Velmo::Engine::Label* _duplicateText = nullptr;

    void Init(IHintConfigStream& hintConfigStream, Velmo::Engine::Localization& localization);
    void SetValue(int count);

private:
    Velmo::Engine::Localization* _localization = nullptr;
};
