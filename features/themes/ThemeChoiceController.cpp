/*
 * Joins the stored theme choice with the selected language to keep one label up to date, and turns
 * button presses into stored choices. A press does not touch the label itself: it writes the
 * store, and the new value comes back through the choice stream, which sets both _current and the
 * label.
 */
#include "features/themes/ThemeChoiceController.h"

#include "core/rx/operators/CombineLatest.h"
#include "features/themes/ThemeChoiceStream.h"
#include "ui/widgets/ButtonClickStream.h"

#include <string>

namespace Velmo::Theme {

namespace Rx = Common::Rx;

void ThemeChoiceController::Init(Common::DI::Id<ButtonId, Engine::Button&> button,
                                 Common::DI::Id<ValueId, Engine::Label&> value,
                                 IThemeChoiceStream& themeChoiceStream,
                                 Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
                                 Engine::Localization& localization) {
    _button = &button.Get();
    _value = &value.Get();
    _choices = &themeChoiceStream;
    _language = &userLanguageSelectedStream;
    _localization = &localization;
}

void ThemeChoiceController::Initialize() {
    // The language value is dropped because only its arrival matters: it makes the label translate
    // the same term again.
    _disposable.Add(Rx::CombineLatest(*_choices, *_language, [](ThemeChoice choice, const std::string&) {
                        return choice;
                    }).Subscribe([this](ThemeChoice choice) {
        _current = choice;
        _value->SetText(_localization->GetTranslation(ThemeChoices::Term(choice)));
    }));
    // The step counts on from _current, so a press on ColorBlind gives (2 + 1) % 3 = 0, Automatic.
    _disposable.Add(ViewManager::ClickStreamOf(*_button).Subscribe(
        [this](Rx::Unit) { ThemeChoiceStream::Choose(ThemeChoices::Next(_current)); }));
}

}  // namespace Velmo::Theme
