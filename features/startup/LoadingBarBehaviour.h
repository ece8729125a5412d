// The loading bar: shows the load's progress on a filled image, its fill moving toward the latest
// report at a steady pace, so that a load of a few frames still fills the bar before the player's
// eyes instead of jumping from empty to gone. Full() tells when the shown fill reaches the end.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class LoadingBarBehaviour final : public Velmo::Engine::Component {
public:
    // Seconds the shown fill takes from empty to full; a slower load sets the pace instead.
    static constexpr float FillSeconds = 0.5F;

    // `fill` is a filled image that outlives this.
    explicit LoadingBarBehaviour(Velmo::Engine::Image& fill) : _fill(fill) {}

    // The share of the load done, 0 to 1; a share below what is shown is shown at once.
    void ShowProgress(float progress);
    // The latest share reported, which the shown fill catches up with.
    float Progress() const { return _progress; }
    // Once the bar has been drawn full: one value, then the end; replayed to later subscribers.
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> Full() const { return _full.AsObservable(); }

protected:
    void Animate(float deltaSeconds) override;
    bool WantsFrames() const override;

private:
    bool IsFull() const;
    void AnnounceFull();

    Velmo::Engine::Image& _fill;
    float _progress = 0;
    bool _announcedFull = false;
    Velmo::Common::Rx::ReplaySubject<Velmo::Common::Rx::Unit> _full{1};
};
