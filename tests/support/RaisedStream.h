// A stream of an interface that the test raises by hand.
#pragma once

#include "core/rx/Rx.h"

namespace Velmo::Testing {

template <typename Interface, typename T>
class RaisedStream final : public Interface {
public:
    Common::Rx::Disposable Subscribe(Common::Rx::Observer<T> observer) override {
        return _subject.Subscribe(std::move(observer));
    }
    void Raise(const T& value = T{}) { _subject.OnNext(value); }

private:
    Common::Rx::Subject<T> _subject;
};

}  // namespace Velmo::Testing
