// What a player sees of the simulated ad network, on a canvas of its own above everything: a video
// that covers the whole window (a moving shape, the time left, a progress bar and a close button),
// the banner strip at the bottom, and toasts. While a video covers the window the application has
// no focus and no touch reaches the game. A video that closes by itself (headless, where nobody
// can press close) ends after its length on engine time. While a video plays the back key is its
// own: it closes the video when the close button could, and does nothing otherwise.
#pragma once

#include "engine/input/ApplicationFocus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "platform/sim/ads/IAdScreen.h"

#include <functional>
#include <string>

namespace Velmo::Engine {
class Button;
class GameObject;
class Image;
class Label;
class Localization;
class RectTransform;
class Scene;
}  // namespace Velmo::Engine

namespace Velmo::Platform {

class AdScreen final : public Engine::Component, public IAdScreen {
public:
    static constexpr int SortOrder = 1000;
    static constexpr double ToastSeconds = 2.5;

    // Builds it in `scene`, which must outlive every ad (the persistent scene). Its texts speak
    // the current language of `localization`, which must outlive it too.
    static AdScreen& AddTo(Engine::Scene& scene, bool closesByItself,
                           const Engine::Localization& localization);

    void PlayVideo(AdFormat format, const std::string& network, Engine::Duration length,
                   VideoCallbacks callbacks) override;
    void ShowBanner(double heightFraction, const std::string& network) override;
    void HideBanner() override;
    void Toast(const std::string& text) override;

    bool IsPlaying() const { return _playing; }
    // Whether the close button can be pressed now.
    bool CanClose() const;
    // The close button's press; nothing while it cannot be pressed.
    void Close();
    Engine::Button& CloseButton() { return *_closeButton; }
    bool BannerShown() const;
    const std::string& ToastText() const { return _toastText; }
    bool ToastShown() const;

protected:
    void Animate(float deltaSeconds) override;
    bool WantsFrames() const override;

private:
    void Build(Engine::GameObject& root);
    bool TakeBackKey();
    void BuildVideo(Engine::GameObject& root);
    void Refresh();
    void End();

    const Engine::Localization* _localization = nullptr;
    bool _closesByItself = false;
    bool _playing = false;
    bool _watched = false;
    AdFormat _format = AdFormat::Interstitial;
    double _elapsed = 0;
    double _length = 0;
    VideoCallbacks _callbacks;
    Engine::ApplicationFocus::Cover _cover;
    Engine::ScopedConnection _backKey;
    double _toastLeft = 0;
    std::string _toastText;

    Engine::GameObject* _video = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _countdown = nullptr;
    Engine::RectTransform* _shape = nullptr;
    Engine::RectTransform* _progress = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::GameObject* _banner = nullptr;
    Engine::RectTransform* _bannerRect = nullptr;
    Engine::Label* _bannerLabel = nullptr;
    Engine::GameObject* _toast = nullptr;
    Engine::Label* _toastLabel = nullptr;
};

}  // namespace Velmo::Platform
