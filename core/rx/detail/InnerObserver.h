// Observers that a multi-source sink hands to each of its sources. They keep the sink alive
// (the sources own them) and tell it which source spoke: by a compile-time slot for operators
// with fixed sources, by a run-time id for operators with changing inner streams.
#pragma once

#include "core/rx/observable/IObserver.h"
#include "core/rx/observable/Observer.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace Velmo::Common::Rx::detail {

template <typename T, typename Parent, std::size_t Slot>
class SlotObserver final : public IObserver<T> {
public:
    explicit SlotObserver(std::shared_ptr<Parent> parent) : _parent(std::move(parent)) {}
    void OnNext(const T& value) override { _parent->template OnNextAt<Slot>(value); }
    void OnError(std::exception_ptr error) override { _parent->template OnErrorAt<Slot>(error); }
    void OnCompleted() override { _parent->template OnCompletedAt<Slot>(); }

private:
    std::shared_ptr<Parent> _parent;
};

template <std::size_t Slot, typename T, typename Parent>
Observer<T> ObserverAt(std::shared_ptr<Parent> parent) {
    return Observer<T>(std::make_shared<SlotObserver<T, Parent, Slot>>(std::move(parent)));
}

template <typename T, typename Parent>
class InnerObserver final : public IObserver<T> {
public:
    InnerObserver(std::shared_ptr<Parent> parent, std::uint64_t id) : _parent(std::move(parent)), _id(id) {}
    void OnNext(const T& value) override { _parent->OnInnerNext(_id, value); }
    void OnError(std::exception_ptr error) override { _parent->OnInnerError(_id, error); }
    void OnCompleted() override { _parent->OnInnerCompleted(_id); }

private:
    std::shared_ptr<Parent> _parent;
    std::uint64_t _id;
};

template <typename T, typename Parent>
Observer<T> InnerObserverFor(std::shared_ptr<Parent> parent, std::uint64_t id) {
    return Observer<T>(std::make_shared<InnerObserver<T, Parent>>(std::move(parent), id));
}

}  // namespace Velmo::Common::Rx::detail
