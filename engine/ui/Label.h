// A text on a canvas, with inline sprite and link tags (see RichText.h) parsed into runs that the
// front end lays out within the label's rectangle. Unlike images, labels let touches through
// unless they are made raycast targets.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace Velmo::Engine {

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    float fontSize = 48;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wordWrap = true;
    // Above 0, an unwrapped text wider than its rectangle is drawn smaller to fit it, down to
    // this size: a title that must keep to its part of a bar in every language.
    float minFontSize = 0;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // Shown exactly as written, tags included: for what the player typed.
    void SetPlainText(std::string text);
    const std::vector<TextRun>& Runs() const { return _runs; }
    // The text as shown, without tags or sprites.
    std::string PlainText() const { return Velmo::Engine::PlainText(_runs); }
    bool HasLinks() const;

private:
    std::string _text;
    std::vector<TextRun> _runs;
    bool _plain = false;
};

}  // namespace Velmo::Engine
