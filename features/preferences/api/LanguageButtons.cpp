/*
 * Ties each button to the code its click stands for, listed in the same order as `Ids`.
 */
#include "features/preferences/api/LanguageButtons.h"

#include "features/preferences/LanguageSelectionStream.h"

std::array<LanguageButtons::Entry, 6> LanguageButtons::Of(En en, De de, Fr fr, It it, Sp sp, Pt pt) {
    // Each entry only views the string its function returns by reference, so that string must
    // outlive the entry.
    return {{{&en.value, LanguageSelectionStream::enCode()},
             {&de.value, LanguageSelectionStream::deCode()},
             {&fr.value, LanguageSelectionStream::frCode()},
             {&it.value, LanguageSelectionStream::itCode()},
             {&sp.value, LanguageSelectionStream::spCode()},
             {&pt.value, LanguageSelectionStream::ptCode()}}};
}
