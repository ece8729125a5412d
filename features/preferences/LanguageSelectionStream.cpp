/*
 * Turns the clicks on the language buttons into one stream of codes. Each button's clicks are
 * mapped to its code, the streams are merged, and a code equal to the current language is dropped.
 */
#include "features/preferences/LanguageSelectionStream.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Where.h"
#include "core/rx/sources/Values.h"
#include "ui/widgets/ButtonClickStream.h"

#include <vector>

namespace Rx = Velmo::Common::Rx;

using Velmo::Engine::Localization;

// Whatever the table returns on the first call is kept for the run. The reference stays valid,
// which lets LanguageButtons::Of hold views of it.
const std::string& LanguageSelectionStream::enCode() {
    static const std::string code = Localization::GetLanguageCode("English");
    return code;
}
const std::string& LanguageSelectionStream::deCode() {
    static const std::string code = Localization::GetLanguageCode("German");
    return code;
}
const std::string& LanguageSelectionStream::frCode() {
    static const std::string code = Localization::GetLanguageCode("French");
    return code;
}
const std::string& LanguageSelectionStream::itCode() {
    static const std::string code = Localization::GetLanguageCode("Italian");
    return code;
}
const std::string& LanguageSelectionStream::spCode() {
    static const std::string code = Localization::GetLanguageCode("Spanish");
    return code;
}
const std::string& LanguageSelectionStream::ptCode() {
    static const std::string code = Localization::GetLanguageCode("Portuguese");
    return code;
}

void LanguageSelectionStream::Init(LanguageButtons::En enButton, LanguageButtons::De deButton,
                                   LanguageButtons::Fr frButton, LanguageButtons::It itButton,
                                   LanguageButtons::Sp spButton, LanguageButtons::Pt ptButton,
                                   Localization& localization) {
    std::vector<Rx::Observable<std::string>> codes;
    for (const auto& entry :
         LanguageButtons::Of(enButton, deButton, frButton, itButton, spButton, ptButton)) {
        // Copied into the lambda, as the entry belongs to a temporary array that ends with the
        // loop.
        codes.push_back(Velmo::ViewManager::ClickStreamOf(*entry.button) |
                        Rx::Select([code = std::string(entry.code)](Rx::Unit) { return code; }));
    }
    SetObservable(Rx::FromVector(std::move(codes)) | Rx::Merge() |
                  Rx::Where([&localization](const std::string& code) {
                      // Compared at each click, not once in Init, so a language can be picked
                      // again after the player has switched away from it.
                      return code != localization.CurrentLanguageCode();
                  }));
}
