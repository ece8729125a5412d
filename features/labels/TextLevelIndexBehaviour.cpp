/*
 * Feeds level and language changes into the shared number formatter and label writer, with one
 * fixed term for every kind of level.
 */
#include "features/labels/TextLevelIndexBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"
#include "features/labels/LevelIndexText.h"

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;

void TextLevelIndexBehaviour::Init(
    ILevelInitializedStream& levelInitializedStream,
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
    Velmo::Engine::Localization& localization) {
    // Stored before the subscription: a value delivered while subscribing would otherwise find no
    // localization and show the bare number.
    _localization = &localization;
    SetObservable(LevelIndexText::EveryLevelAndLanguage(levelInitializedStream, userLanguageSelectedStream) |
                  Rx::DoOnNext([this](const LevelStartData& level) { SetValue(level); }));
}

void TextLevelIndexBehaviour::SetValue(const LevelStartData& level) {
    LabelText::Show(component, _duplicateText,
                    LevelIndexText::Format(_localization, _locKey, level.LevelIndex() + _addToValue));
}
