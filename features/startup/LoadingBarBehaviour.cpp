#include "features/startup/LoadingBarBehaviour.h"

#include <algorithm>

void LoadingBarBehaviour::ShowProgress(float progress) {
    _progress = std::clamp(progress, 0.0F, 1.0F);
    if (_fill.fillAmount > _progress) _fill.SetFillAmount(_progress);
}

// Full is told a frame after the fill reached the end, so that the full bar is drawn once.
void LoadingBarBehaviour::Animate(float deltaSeconds) {
    if (IsFull()) return AnnounceFull();
    if (_fill.fillAmount < _progress)
        _fill.SetFillAmount(std::min(_progress, _fill.fillAmount + deltaSeconds / FillSeconds));
}

bool LoadingBarBehaviour::WantsFrames() const {
    return _fill.fillAmount < _progress || (IsFull() && !_announcedFull);
}

bool LoadingBarBehaviour::IsFull() const {
    return _progress >= 1 && _fill.fillAmount >= 1;
}

void LoadingBarBehaviour::AnnounceFull() {
    if (_announcedFull) return;
    _announcedFull = true;
    _full.OnNext(Velmo::Common::Rx::Unit{});
    _full.OnCompleted();
}
