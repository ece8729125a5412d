/*
 * Picks a translation term for each level and writes the formatted level number. A practice term,
 * when set, takes precedence over the lattice type; otherwise TermFor chooses. An empty result
 * makes the formatter fall back to the bare number.
 */
#include "features/labels/api/TextLatticeLevelIndexBehaviour.h"

#include "core/rx/Rx.h"
#include "features/labels/LabelText.h"
#include "features/labels/LevelIndexText.h"

#include <algorithm>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;

void TextLatticeLevelIndexBehaviour::Init(
    ILevelInitializedStream& levelInitializedStream,
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
    Velmo::Engine::Localization& localization) {
    _localization = &localization;
    SetObservable(LevelIndexText::EveryLevelAndLanguage(levelInitializedStream, userLanguageSelectedStream) |
                  Rx::DoOnNext([this](const LevelStartData& level) { SetValue(level); }));
}

const std::string& TextLatticeLevelIndexBehaviour::TermFor(Level::LatticeType latticeType) const {
    // The first entry for a type decides: if its key is empty the default is used, even if a later
    // entry has one. The returned reference points into this object's own strings.
    const auto entry = std::find_if(_locKeys.begin(), _locKeys.end(), [latticeType](const LevelText& text) {
        return text.latticeType == latticeType;
    });
    return entry == _locKeys.end() || entry->locKey.empty() ? _defaultLocKey : entry->locKey;
}

void TextLatticeLevelIndexBehaviour::SetValue(const LevelStartData& level) {
    const bool practice = level.Practice && !_practiceLocKey.empty();
    // With _addToValue at 1, the level of index 11 is shown as 12.
    LabelText::Show(
        component, _duplicateText,
        LevelIndexText::Format(_localization, practice ? _practiceLocKey : TermFor(level.LatticeType()),
                               level.LevelIndex() + _addToValue));
}
