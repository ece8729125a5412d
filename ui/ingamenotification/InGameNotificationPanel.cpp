/*
 * Shows one request at a time: SetInfo fills the widgets, then Play schedules the whole visit as
 * one sequence. Movement comes from the root's pivot, where 0 rests the banner's bottom edge on
 * its anchor and 1 its top edge. The showing stream hears true at the start and false at the end,
 * and that false lets the controller send the next request.
 */
#include "ui/ingamenotification/InGameNotificationPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ingamenotification/IInGameNotificationShowingStream.h"

namespace Engine = Velmo::Engine;

namespace InGameNotification {

void InGameNotificationPanel::Init(Engine::Canvas& canvas, Engine::Image& picto, Engine::Label& text,
                                   Engine::RectTransform& root,
                                   Velmo::Common::DI::Id<"CheckedIcon", Engine::GameObject&> checkedIcon,
                                   Engine::Sprite& defaultPicto,
                                   IInternalInGameNotificationShowingStream& showingStream) {
    _canvas = &canvas;
    _picto = &picto;
    _text = &text;
    _rooTransform = &root;
    _checkedIcon = &checkedIcon.Get();
    _defaultPicto = defaultPicto;
    _showingStream = &showingStream;
}

void InGameNotificationPanel::Initialize() {
    // Just outside its anchor, hidden until a request slides it in.
    _rooTransform->pivot = {_rooTransform->pivot.x, 0};
    _canvas->SetEnabled(false);
    // Kept because SetPicture overwrites this offset; with the builder's layout it is 40.
    if (auto* rect = _text->Owner().GetComponent<Engine::RectTransform>()) _textLeft = rect->OffsetMin().x;
}

void InGameNotificationPanel::Dispose() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void InGameNotificationPanel::SetInfo(const InGameNotificationData& data) {
    _text->SetText(data.Text);
    _text->SetEnabled(!data.Text.empty());
    // Has to come before the horizontal alignment, which depends on the sprite chosen here.
    SetPicture(data);
    _text->horizontalAlignment =
        _picto->HasSprite() ? Engine::HorizontalAlignment::Left : Engine::HorizontalAlignment::Justified;
    _text->verticalAlignment = Engine::VerticalAlignment::Middle;
    _checkedIcon->SetActive(data.ShowCheckedIcon);
    Play();
}

// The text starts after the picture, which keeps the width it needs at its scale.
void InGameNotificationPanel::SetPicture(const InGameNotificationData& data) {
    // An empty sprite given in the request counts as no picture and does not fall back to the
    // default.
    _picto->sprite = data.Picto ? *data.Picto : _defaultPicto;
    _picto->SetEnabled(_picto->HasSprite());
    _picto->SetNativeSize();
    auto& pictoRect = *_picto->Owner().GetComponent<Engine::RectTransform>();
    pictoRect.localScale = data.PictoScale;
    float textLeft = _textLeft;
    if (_picto->HasSprite()) {
        const float width = _picto->sprite.size.x * data.PictoScale.x;
        // A sprite 100 wide at scale 0.5, placed at 40, starts the text at 40 + 50 + 24 = 114.
        textLeft = pictoRect.anchoredPosition.x + width + PictoSpacing;
    }
    if (auto* rect = _text->Owner().GetComponent<Engine::RectTransform>()) {
        auto min = rect->OffsetMin();
        min.x = textLeft;
        rect->SetOffsetMin(min);
    }
}

// The banner slides in from 0.5 to 1, rests until 3.5, is out by 4 and reports itself gone at 5,
// which leaves a pause before the next one.
void InGameNotificationPanel::Play() {
    _sequence = Engine::Tweens::NewSequence();
    auto& sequence = _sequence;
    sequence->InsertCallback(0, [this] {
        _canvas->SetEnabled(true);
        _showingStream->Showing(true);
    });
    sequence->Insert(SlideInAt, Engine::Tweens::PivotYTo(*_rooTransform, 1, SlideDuration));
    sequence->Insert(SlideOutAt, Engine::Tweens::PivotYTo(*_rooTransform, 0, SlideDuration));
    sequence->InsertCallback(GoneAt, [this] {
        // Disabled before the report, because the report can bring the next request's SetInfo
        // within the same call.
        _canvas->SetEnabled(false);
        _showingStream->Showing(false);
    });
}

}  // namespace InGameNotification
