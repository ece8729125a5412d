// Forward declarations of the reactive core's types.
#pragma once

namespace Velmo::Common::Rx {

// Lets code name the stream, observer, subject and disposable types by pointer or reference
// without their full headers; creating one or calling its members still needs the definition.
struct Unit;
template <typename T>
class IObserver;
template <typename T>
class Observer;
template <typename T>
class IObservable;
template <typename T>
class Observable;
template <typename T>
class ConnectableObservable;
template <typename T>
class Subject;
template <typename T>
class BehaviorSubject;
template <typename T>
class ReplaySubject;
class Disposable;
class ScopedDisposable;
class CompositeDisposable;
class SerialDisposable;

}  // namespace Velmo::Common::Rx
