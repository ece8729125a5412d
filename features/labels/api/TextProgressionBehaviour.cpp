/*
 * Passes each progression value to SetValue, which chooses between the bare number and the
 * localised format and writes the result on both labels.
 */
#include "features/labels/api/TextProgressionBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"

#include <string>

namespace Rx = Velmo::Common::Rx;

void TextProgressionBehaviour::Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
                                    Velmo::Engine::Localization& localization) {
    // Stored before the stream is set, since SetValue reads it for every value.
    _localization = &localization;
    SetObservable(userProgressStream | Rx::DoOnNext([this](int progression) { SetValue(progression); }));
}

void TextProgressionBehaviour::SetValue(int progression) {
    const std::string text = _locKey.empty() || _localization == nullptr
                                 ? std::to_string(progression)
                                 : _localization->Format(_locKey, progression);
    LabelText::Show(component, _duplicateText, text);
}
