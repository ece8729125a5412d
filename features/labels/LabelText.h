// What every label component of this folder does with its text: writes it into its own label and,
// when one is set, into a second label that copies it (a shadow, an outline).
#pragma once

#include "engine/ui/Label.h"

#include <string>

namespace LabelText {

inline void Show(Velmo::Engine::Label* label, Velmo::Engine::Label* duplicate, const std::string& text) {
    if (label != nullptr) label->SetText(text);
    if (duplicate != nullptr) duplicate->SetText(text);
}

}  // namespace LabelText
