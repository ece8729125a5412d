// Scene components driven by one stream: the subclass builds a chain whose side-effect steps update
// the visuals and stores it with SetObservable; the component subscribes when it starts and the
// subscription ends when it is destroyed. ComponentObservableBehaviour also caches a sibling
// component of type C when it wakes (null when there is none).
#pragma once

#include "core/rx/Rx.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace Velmo::Common::Rx {

template <typename T>
class ObservableBehaviour : public Engine::Component {
protected:
    template <ObservableLike Source>
    void SetObservable(Source&& source) {
        _observable = From(std::forward<Source>(source));
    }

    void Start() override {
        if (_observable) _subscription = ScopedDisposable(_observable.Subscribe(IgnoreValues<T>()));
    }
    void OnDestroy() override { _subscription = ScopedDisposable(); }

    Observable<T> _observable;

private:
    ScopedDisposable _subscription;
};

template <typename T, typename C>
class ComponentObservableBehaviour : public ObservableBehaviour<T> {
protected:
    void Awake() override { component = this->Owner().template GetComponent<C>(); }

    C* component = nullptr;
};

}  // namespace Velmo::Common::Rx
