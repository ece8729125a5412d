// Base of the scene components that show part of the current theme. Injected with the theme
// stream, a component takes what it colours (its wake-up step), then applies every theme until
// it is destroyed; the stream replays, so a component made late shows the current theme at once.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/look/IThemeChangedStream.h"

namespace Velmo::Theme {

class ThemedBehaviour : public Engine::Component, public Engine::Trackable {
public:
    void Init(IThemeChangedStream& themeChangedStream);
    virtual void ChangeTheme(const ThemeDefinition& theme) = 0;

protected:
    virtual void WakeUp() {}
    void OnDestroy() override;

    IThemeChangedStream* _themeChangedStream = nullptr;

private:
    Common::Rx::ScopedDisposable _subscription;
};

}  // namespace Velmo::Theme
