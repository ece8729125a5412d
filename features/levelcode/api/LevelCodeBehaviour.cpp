/*
 * Shows the code of the current level and copies it to the clipboard on a click. Setup supplies
 * the widgets and Init the streams, both before Start, which subscribes.
 */
#include "features/levelcode/api/LevelCodeBehaviour.h"

#include "game/levels/LevelCode.h"
#include "ui/widgets/ButtonClickStream.h"

using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelCode;
using Velmo::Common::LevelDesign::LevelCodeData;
using Velmo::Common::LevelDesign::LevelStartData;

void LevelCodeBehaviour::Setup(Velmo::Engine::Button& copy, Velmo::Engine::Label& code,
                               Velmo::Platform::IClipboard& clipboard) {
    _copy = &copy;
    _code = &code;
    _clipboard = &clipboard;
}

void LevelCodeBehaviour::Init(ILevelInitializedStream& levelInitializedStream,
                              InGameNotification::IInGameNotificationStream& notifications,
                              Velmo::Engine::Localization& localization) {
    _levelInitializedStream = &levelInitializedStream;
    _notifications = &notifications;
    _localization = &localization;
}

std::string LevelCodeBehaviour::CodeOf(const LevelStartData& level) {
    // A practice level carries its own flag for the list it came from; for other levels the
    // lattice type tells.
    const bool daily =
        level.Practice ? level.PracticeDailyDesign : level.LatticeType() == Level::LatticeType::daily_puzzle;
    // A level that cannot be encoded yields an empty string, which the click handler treats as
    // nothing to copy.
    return LevelCode::Encode({daily ? LevelCodeData::List::daily : LevelCodeData::List::main,
                              level.DifficultyIndex(), level.LevelId()})
        .value_or("");
}

void LevelCodeBehaviour::Start() {
    // One pointer from Setup and one from Init are enough to test, as each method sets all of its
    // own together.
    if (_levelInitializedStream == nullptr || _copy == nullptr) return;
    _subscriptions.Add(_levelInitializedStream->Subscribe([this](const LevelStartData& level) {
        _shown = CodeOf(level);
        _code->SetText(_shown);
    }));
    _subscriptions.Add(Velmo::ViewManager::ClickEventsOf(*_copy).Subscribe([this](Velmo::Common::Rx::Unit) {
        // Before the first level, or without a code, a click leaves the clipboard untouched and
        // shows no message.
        if (_shown.empty()) return;
        _clipboard->SetText(_shown);
        _notifications->ShowNotification(_localization->GetTranslation("Common/Copied"), std::nullopt, false);
    }));
}

void LevelCodeBehaviour::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    _subscriptions.Dispose();
}
