// What the three subjects share: a copyable handle on one SubjectCore that is both a stream
// and an observer. Copies share the subject; keep subjects private and hand out streams.
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/SubjectCore.h"

#include <exception>
#include <memory>

namespace Velmo::Common::Rx::detail {

template <typename T>
class SubjectHandle : public IObservable<T> {
public:
    void OnNext(const T& value) const { _core->OnNext(value); }
    void OnError(std::exception_ptr error) const { _core->OnError(error); }
    void OnCompleted() const { _core->OnCompleted(); }

    Disposable Subscribe(Observer<T> observer) override { return _core->Subscribe(std::move(observer)); }

    Observable<T> AsObservable() const { return Observable<T>(_core); }
    Observer<T> AsObserver() const { return Observer<T>(_core); }
    bool HasObservers() const { return _core->HasObservers(); }
    bool IsEnded() const { return _core->IsEnded(); }

protected:
    explicit SubjectHandle(ReplayPolicy policy) : _core(MakeSubjectCore<T>(policy)) {}

    std::shared_ptr<SubjectCore<T>> _core;
};

}  // namespace Velmo::Common::Rx::detail
