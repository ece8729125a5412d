// Base of a hot stream whose owner pushes the values (OnNext, OnError, OnCompleted); no
// replay. After OnError or OnCompleted it stays ended. Concrete streams follow SimpleStream's
// pattern, and expose OnNext or a method of their own that calls it.
#pragma once

#include "core/rx/diagnostics/TypeName.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/operators/Trace.h"
#include "core/rx/subjects/Subject.h"

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IObservable<T>>
class SubjectStream : public Interface {
    static_assert(std::is_base_of_v<IObservable<T>, Interface>, "the interface must be a stream of T");

public:
    void OnNext(const T& value) { _subject.OnNext(value); }
    void OnError(std::exception_ptr error) { _subject.OnError(error); }
    void OnCompleted() { _subject.OnCompleted(); }

    Disposable Subscribe(Observer<T> observer) override {
        if constexpr (Engine::IsDevelopmentBuild()) {
            if (_traceLabel.empty()) _traceLabel = TypeNameOf(*this);
            return (_subject.AsObservable() | Trace(_traceLabel)).Subscribe(std::move(observer));
        } else {
            return _subject.Subscribe(std::move(observer));
        }
    }

protected:
    Subject<T> _subject;

private:
    std::string _traceLabel;
};

}  // namespace Velmo::Common::Rx
