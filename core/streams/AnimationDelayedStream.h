// Base of a stream whose values each wait for an animation started for them: a value of the play
// stream plays the animation, and is emitted once the animation has finished. A newer play value
// abandons the wait for an older one, whose value is never emitted. Cold: each subscriber plays
// the animation for itself. Without a player a value is emitted one frame after it arrived.
#pragma once

#include "core/streams/AnimationData.h"
#include "core/streams/SimpleStream.h"

#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IObservable<T>>
class AnimationDelayedStream : public SimpleStream<T, Interface> {
protected:
    template <ObservableLike PlayStream>
    void SetAnimation(AnimationData animation, PlayStream&& playStream) {
        this->SetObservable(From(std::forward<PlayStream>(playStream)) | Select([animation](const T& value) {
                                return Defer([animation, value] {
                                    animation.Play();
                                    return animation.WhilePlayingAsObservable() |
                                           Select([value](Unit) { return value; });
                                });
                            }) |
                            Switch());
    }
};

}  // namespace Velmo::Common::Rx
