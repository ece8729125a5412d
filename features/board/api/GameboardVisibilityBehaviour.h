// Dims the board while the splash view is shown.
#pragma once

#include "core/rx/Rx.h"
#include "engine/scene/Component.h"
#include "ui/viewmanager/IViewChangedStream.h"

class GameboardVisibilityBehaviour final : public Velmo::Engine::Component {
public:
    // Faded enough to read as a preview, not so much that its tiles lose 3:1 against the screen.
    float _hiddenAlpha = 0.8F;

    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
        _viewChangedStream = &viewChangedStream;
    }

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    Velmo::ViewManager::IViewChangedStream* _viewChangedStream = nullptr;
    Velmo::Common::Rx::Disposable _subscription;
};
