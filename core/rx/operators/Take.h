// Take: the first `count` values, then completion (and the source is released at once).
// Skip: every value after the first `count`. First: the first value, then completion; a
// source that completes empty makes it fail with EmptySequenceError.
#pragma once

#include "core/rx/detail/SinkOperator.h"
#include "core/rx/observable/Pipe.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace Velmo::Common::Rx {

class EmptySequenceError : public std::runtime_error {
public:
    EmptySequenceError() : std::runtime_error("sequence contains no elements") {}
};

namespace detail {

template <typename T>
class TakeSink final : public Sink<T>, public IObserver<T> {
public:
    TakeSink(Observer<T> downstream, std::size_t count) : Sink<T>(std::move(downstream)), _remaining(count) {}

    void OnNext(const T& value) override {
        if (this->Ended() || _remaining == 0) return;
        --_remaining;
        this->ForwardNext(value);
        if (_remaining == 0) this->ForwardCompleted();
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    std::size_t _remaining;
};

template <typename T>
class SkipSink final : public Sink<T>, public IObserver<T> {
public:
    SkipSink(Observer<T> downstream, std::size_t count) : Sink<T>(std::move(downstream)), _remaining(count) {}

    void OnNext(const T& value) override {
        if (_remaining > 0) {
            --_remaining;
            return;
        }
        this->ForwardNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    std::size_t _remaining;
};

template <typename T>
class FirstSink final : public Sink<T>, public IObserver<T> {
public:
    using Sink<T>::Sink;

    void OnNext(const T& value) override {
        if (this->Ended()) return;
        // Ended before the value goes out, so a re-entrant value cannot slip in behind it.
        this->Dispose();
        this->_downstream.OnNext(value);
        this->_downstream.OnCompleted();
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardError(std::make_exception_ptr(EmptySequenceError())); }
};

}  // namespace detail

inline auto Take(std::size_t count) {
    return detail::MakeOperator([count](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        return Observable<T>::Make([source, count](Observer<T> observer) {
            if (count == 0) {
                observer.OnCompleted();
                return Disposable::Empty();
            }
            return detail::SubscribeSink<detail::TakeSink<T>>(source, std::move(observer), count);
        });
    });
}

inline auto Skip(std::size_t count) {
    return detail::SinkOperator<detail::SkipSink>(count);
}

inline auto First() {
    return detail::SinkOperator<detail::FirstSink>();
}

}  // namespace Velmo::Common::Rx
