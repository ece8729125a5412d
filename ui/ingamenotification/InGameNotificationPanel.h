// The banner itself: fills its picture, text and check mark from a request, then slides in from
// above its anchor, stays, slides back out and reports when it has gone.
#pragma once

#include "core/di/Id.h"
#include "core/di/Lifecycle.h"
#include "engine/ui/Sprite.h"
#include "ui/ingamenotification/InGameNotificationData.h"

#include <memory>

namespace Velmo::Engine {
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
class Sequence;
}  // namespace Velmo::Engine

namespace InGameNotification {

struct IInternalInGameNotificationShowingStream;

class InGameNotificationPanel final : public Velmo::Common::DI::IInitializable,
                                      public Velmo::Common::DI::IDisposable {
public:
    static constexpr float SlideInAt = 0.5F;
    static constexpr float SlideOutAt = 3.5F;
    static constexpr float SlideDuration = 0.5F;
    static constexpr float GoneAt = 5.0F;
    // Between the picture and the text.
    static constexpr float PictoSpacing = 24;

    void Init(Velmo::Engine::Canvas& canvas, Velmo::Engine::Image& picto, Velmo::Engine::Label& text,
              Velmo::Engine::RectTransform& root,
              Velmo::Common::DI::Id<"CheckedIcon", Velmo::Engine::GameObject&> checkedIcon,
              Velmo::Engine::Sprite& defaultPicto, IInternalInGameNotificationShowingStream& showingStream);
    void Initialize() override;
    // Stops a banner on its way: its steps would reach objects that are gone.
    void Dispose() override;

    void SetInfo(const InGameNotificationData& data);

private:
    void SetPicture(const InGameNotificationData& data);
    void Play();

    Velmo::Engine::Canvas* _canvas = nullptr;
    Velmo::Engine::Image* _picto = nullptr;
    Velmo::Engine::Label* _text = nullptr;
    Velmo::Engine::RectTransform* _rooTransform = nullptr;
    Velmo::Engine::GameObject* _checkedIcon = nullptr;
    Velmo::Engine::Sprite _defaultPicto;
    IInternalInGameNotificationShowingStream* _showingStream = nullptr;
    // The text's left edge without a picture.
    float _textLeft = 0;
    std::shared_ptr<Velmo::Engine::Sequence> _sequence;
};

}  // namespace InGameNotification
