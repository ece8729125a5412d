// Weak references to UI components: a Trackable object hands out a token that dies with it, and a
// Ref<T> reads as null once its object is gone. Canvases keep their camera, sliders their parts
// and tweens their targets this way, since scene objects die when the scene says so.
#pragma once

#include <memory>

namespace Velmo::Engine {

class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    std::weak_ptr<const void> Token() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>();
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _token(object ? object->Token() : std::weak_ptr<const void>{}) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& ref, const T* object) { return ref.Get() == object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace Velmo::Engine
