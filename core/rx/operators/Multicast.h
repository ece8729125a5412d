// Multicasting a source: Publish (a plain subject), Replay (a replay subject: late subscribers
// get the last n values, all by default), RefCount (connect with the first subscriber,
// disconnect when the last leaves; a later subscriber connects again) and Share
// (Publish | RefCount). After the source has ended, the subject stays ended.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/ConnectableObservable.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "core/rx/subjects/Subject.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

// The source's subscription, which may be disposed while the source is still being subscribed.
class Connection final : public DisposableState {
public:
    void SetUpstream(Disposable upstream) {
        if (_disposed) {
            upstream.Dispose();
        } else {
            _upstream = std::move(upstream);
        }
    }
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        std::exchange(_upstream, Disposable{}).Dispose();
    }
    bool IsDisposed() const override { return _disposed; }

private:
    Disposable _upstream;
    bool _disposed = false;
};

template <typename T, typename SubjectType>
class MulticastCore final : public IConnectableObservable<T> {
public:
    MulticastCore(Observable<T> source, SubjectType subject)
        : _source(std::move(source)), _subject(std::move(subject)) {}

    Disposable Subscribe(Observer<T> observer) override { return _subject.Subscribe(std::move(observer)); }

    Disposable Connect() override {
        if (!_connection || _connection->IsDisposed()) {
            auto connection = std::make_shared<Connection>();
            _connection = connection;
            connection->SetUpstream(_source.Subscribe(_subject.AsObserver()));
        }
        return Disposable(_connection);
    }

private:
    Observable<T> _source;
    SubjectType _subject;
    std::shared_ptr<Connection> _connection;
};

// What a ref-counted stream's subscribers share: their count and the connection they keep open.
// Subscribers hold it, so the stream object itself may go while they are still subscribed.
struct RefCountState {
    Disposable connection;
    int count = 0;

    void Release() {
        if (--count == 0) std::exchange(connection, Disposable{}).Dispose();
    }
};

// One subscriber of a ref-counted stream: it counts until it ends, by disposal or by the end of
// the stream.
template <typename T>
class RefCountSink final : public Sink<T>, public IObserver<T> {
public:
    RefCountSink(Observer<T> downstream, std::shared_ptr<RefCountState> state)
        : Sink<T>(std::move(downstream)), _state(std::move(state)) {}

    void OnNext(const T& value) override { this->ForwardNext(value); }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    void ReleaseUpstream() override {
        Sink<T>::ReleaseUpstream();
        if (auto state = std::exchange(_state, nullptr)) state->Release();
    }

    std::shared_ptr<RefCountState> _state;
};

template <typename T>
class RefCountCore final : public IObservable<T> {
public:
    explicit RefCountCore(ConnectableObservable<T> source) : _source(std::move(source)) {}

    Disposable Subscribe(Observer<T> observer) override {
        ++_state->count;
        auto subscription = SubscribeSink<RefCountSink<T>>(_source, std::move(observer), _state);
        if (_state->count > 0 && _state->connection.IsDisposed()) {
            // Subscribers may all leave while the source is being connected.
            auto connection = _source.Connect();
            if (_state->count > 0) {
                _state->connection = std::move(connection);
            } else {
                connection.Dispose();
            }
        }
        return subscription;
    }

private:
    ConnectableObservable<T> _source;
    std::shared_ptr<RefCountState> _state = std::make_shared<RefCountState>();
};

template <typename Apply>
struct ConnectableOperator : OperatorTag {
    Apply apply;
    template <typename T>
    auto operator()(const ConnectableObservable<T>& source) const {
        return apply(source);
    }
};

template <typename SubjectFactory>
auto MulticastWith(SubjectFactory makeSubject) {
    return MakeOperator([makeSubject](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        using SubjectType = std::decay_t<decltype(makeSubject.template operator()<T>())>;
        return ConnectableObservable<T>(
            std::make_shared<MulticastCore<T, SubjectType>>(source, makeSubject.template operator()<T>()));
    });
}

}  // namespace detail

inline auto Publish() {
    return detail::MulticastWith([]<typename T>() { return Subject<T>(); });
}

inline auto Replay(std::size_t bufferSize = detail::ReplayPolicy::Unbounded) {
    return detail::MulticastWith([bufferSize]<typename T>() { return ReplaySubject<T>(bufferSize); });
}

inline auto RefCount() {
    auto apply = [](const auto& connectable) {
        using T = typename std::decay_t<decltype(connectable)>::ValueType;
        return Observable<T>(std::make_shared<detail::RefCountCore<T>>(connectable));
    };
    return detail::ConnectableOperator<decltype(apply)>{{}, apply};
}

inline auto Share() {
    return detail::MakeOperator([](const auto& source) { return source | Publish() | RefCount(); });
}

}  // namespace Velmo::Common::Rx
