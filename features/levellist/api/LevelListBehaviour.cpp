/*
 * Turns the player's progression and the button clicks into one merged stream whose side effects
 * redraw the grid or start a level. The progression, the shipped level count and the page number
 * are the whole state; Listed() and Pages() are worked out from them on each call. ShowPage fills
 * the buttons and Choose maps a clicked slot back to a level with the same formula, so the two
 * must change together. The widget pointers must be set before Init.
 */
#include "features/levellist/api/LevelListBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/ui/Image.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/ViewConstants.h"
#include "game/user/IUserProgressStream.h"
#include "ui/widgets/ButtonClickStream.h"

#include <algorithm>
#include <string>

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::ViewManager::ClickStreamOf;

void LevelListBehaviour::Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
                              IPracticeLevelStream& practice, IGameViewNavigator& navigator,
                              DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign) {
    _practice = &practice;
    _navigator = &navigator;
    _levelCount = static_cast<int>(gameDesign.Get().levels.size());

    // The page of the current level whenever the progression changes.
    auto progression = userProgressStream | Rx::Select([this](int value) {
                           _progression = std::max(value, 0);
                           // With 100 levels and a progression of 65, Listed() is 66 and 65 / 30
                           // opens page 2, shown as "3". The min keeps a progression past the list
                           // on the last page.
                           ShowPage((std::min(_progression, Listed() - 1)) / PerPage);
                           return Rx::unit;
                       });
    std::vector<Rx::Observable<Rx::Unit>> inputs{progression};
    // ShowPage clamps the page, so neither arrow needs a bounds check here.
    inputs.push_back(ClickStreamOf(*_previousButton) | Rx::Select([this](Rx::Unit) {
                         ShowPage(_page - 1);
                         return Rx::unit;
                     }));
    inputs.push_back(ClickStreamOf(*_nextButton) | Rx::Select([this](Rx::Unit) {
                         ShowPage(_page + 1);
                         return Rx::unit;
                     }));
    for (int slot = 0; slot < static_cast<int>(_levelButtons.size()); ++slot) {
        inputs.push_back(ClickStreamOf(*_levelButtons[static_cast<std::size_t>(slot)]) |
                         Rx::Select([this, slot](Rx::Unit) {
                             Choose(slot);
                             return Rx::unit;
                         }));
    }
    SetObservable(Rx::FromVector(std::move(inputs)) | Rx::Merge());
}

int LevelListBehaviour::Listed() const {
    // The current level adds one to the completed ones: progression 0 lists 1 level, and 120 of
    // 100 shipped lists 100. The inner max keeps the upper bound at least 1, as std::clamp needs,
    // so there is also at least one page.
    return std::clamp(_progression + 1, 1, std::max(_levelCount, 1));
}

void LevelListBehaviour::ShowPage(int page) {
    _page = std::clamp(page, 0, Pages() - 1);
    for (int slot = 0; slot < static_cast<int>(_levelButtons.size()); ++slot) {
        auto& button = *_levelButtons[static_cast<std::size_t>(slot)];
        // Slot 5 of page 2 is index 65, labelled "66".
        const int index = _page * PerPage + slot;
        button.Owner().SetActive(index < Listed());
        if (index >= Listed()) continue;
        // Once the progression is past the list, no index equals it and no button is highlighted.
        const bool current = index == _progression;
        button.Owner().Find("Label")->GetComponent<Velmo::Engine::Label>()->SetText(
            std::to_string(index + 1));
        button.Owner().Find("Label")->GetComponent<Velmo::Engine::Label>()->color =
            current ? _palette.onPrimary : _palette.onSecondary;
        if (auto* image = button.Owner().GetComponent<Velmo::Engine::Image>(); image != nullptr)
            image->color = current ? _palette.primary : _palette.secondary;
    }
    _previousButton->Owner().SetActive(_page > 0);
    _nextButton->Owner().SetActive(_page + 1 < Pages());
    _pageLabel->SetText(std::to_string(_page + 1) + " / " + std::to_string(Pages()));
}

void LevelListBehaviour::Choose(int slot) {
    const int index = _page * PerPage + slot;
    // Slots past the end are hidden by ShowPage; this check keeps the same limit for the click
    // itself.
    if (index >= Listed()) return;
    // The current level is played as it is; an earlier one is a practice replay.
    if (index < _progression) _practice->Practise(index);
    // The practice request goes out before the view changes. When the list is finished, each
    // listed level is below the progression and is a replay.
    _navigator->ShowView(ViewConstants::Gameboard);
}
