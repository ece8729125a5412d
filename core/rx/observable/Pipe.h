// Composition with a pipe: `source | rx::Select(f) | rx::Where(p)`. The source may be an
// Observable handle, a subject (shared, owning) or any IObservable by reference (not owned).
#pragma once

#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observable.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T>
Observable<T> From(const Observable<T>& source) {
    return source;
}

// Subjects and connectables hand out an owning handle on their shared state.
template <typename S>
requires requires(S&& source) {
    source.AsObservable();
}
auto From(S&& source) {
    return source.AsObservable();
}

// Anything else is referenced, not owned.
template <typename T>
Observable<T> From(IObservable<T>& source) {
    return Observable<T>::Ref(source);
}

template <typename S>
concept ObservableLike = requires(S&& source) {
    From(std::forward<S>(source));
};

template <ObservableLike S>
using ObservableOf = decltype(From(std::declval<S>()));

template <ObservableLike S>
using ValueOf = typename ObservableOf<S>::ValueType;

// Operators derive from this tag so that the pipe applies only to them.
struct OperatorTag {};

namespace detail {

// An operator made of one function from the source handle to the result.
template <typename Apply>
struct Operator : OperatorTag {
    Apply apply;
    template <typename T>
    auto operator()(const Observable<T>& source) const {
        return apply(source);
    }
};

template <typename Apply>
Operator<Apply> MakeOperator(Apply apply) {
    return Operator<Apply>{{}, std::move(apply)};
}

}  // namespace detail

template <typename S, typename Op>
requires std::derived_from<std::decay_t<Op>, OperatorTag>
auto operator|(S&& source, Op&& op) {
    if constexpr (std::invocable<Op&&, S&&>) {
        return std::forward<Op>(op)(std::forward<S>(source));
    } else {
        return std::forward<Op>(op)(From(std::forward<S>(source)));
    }
}

}  // namespace Velmo::Common::Rx
