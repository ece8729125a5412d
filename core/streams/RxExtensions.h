// The operators the game adds to the reactive core, used with the pipe:
// `clicks | RxExtensions::WithLatestFromSelectRight(levelStream)`.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/CombineLatest.h"
#include "core/rx/operators/Where.h"
#include "core/rx/operators/WithLatestFrom.h"

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Velmo::Common::RxExtensions {

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Null for pointers (raw and smart) and empty optionals; a plain value is never null.
template <typename T>
bool IsNull(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

}  // namespace detail

inline auto WhereNotNull() {
    return Rx::Where([](const auto& value) { return !detail::IsNull(value); });
}

inline auto WhereNull() {
    return Rx::Where([](const auto& value) { return detail::IsNull(value); });
}

inline auto WhereTrue() {
    return Rx::Where([](bool value) { return value; });
}

inline auto WhereFalse() {
    return Rx::Where([](bool value) { return !value; });
}

// Combine-latest: emits on every value of either side once both have emitted.
template <Rx::ObservableLike Right>
auto CombineLatestToTuple(Right&& right) {
    return Rx::CombineLatest(std::forward<Right>(right), [](const auto& left, const auto& latest) {
        return std::make_tuple(left, latest);
    });
}

template <Rx::ObservableLike Right>
auto CombineLatestSelectLeft(Right&& right) {
    return Rx::CombineLatest(std::forward<Right>(right), [](const auto& left, const auto&) { return left; });
}

template <Rx::ObservableLike Right>
auto CombineLatestSelectRight(Right&& right) {
    return Rx::CombineLatest(std::forward<Right>(right),
                             [](const auto&, const auto& latest) { return latest; });
}

template <Rx::ObservableLike Right>
auto CombineLatestSelectUnit(Right&& right) {
    return Rx::CombineLatest(std::forward<Right>(right), [](const auto&, const auto&) { return Rx::Unit{}; });
}

// With-latest-from: emits only on source values, and drops those that come before right has
// emitted anything.
template <Rx::ObservableLike Right>
auto WithLatestFromToTuple(Right&& right) {
    return Rx::WithLatestFrom(std::forward<Right>(right), [](const auto& left, const auto& latest) {
        return std::make_tuple(left, latest);
    });
}

// For a source of pairs or 2-tuples: (left1, left2, right).
template <Rx::ObservableLike Right>
auto WithLatestFromToTupleFlat(Right&& right) {
    return Rx::WithLatestFrom(std::forward<Right>(right), [](const auto& left, const auto& latest) {
        return std::make_tuple(std::get<0>(left), std::get<1>(left), latest);
    });
}

template <Rx::ObservableLike Right>
auto WithLatestFromSelectLeft(Right&& right) {
    return Rx::WithLatestFrom(std::forward<Right>(right), [](const auto& left, const auto&) { return left; });
}

template <Rx::ObservableLike Right>
auto WithLatestFromSelectRight(Right&& right) {
    return Rx::WithLatestFrom(std::forward<Right>(right),
                              [](const auto&, const auto& latest) { return latest; });
}

}  // namespace Velmo::Common::RxExtensions
