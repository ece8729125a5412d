// A list of listeners raised by its owner, with connection handles to leave it. Listeners may
// connect, disconnect (themselves too) or destroy the owner while it is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Velmo::Engine {

namespace detail {
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

// A handle on one listener. Dropping it keeps the listener; Disconnect removes it. Safe to use
// after the signal is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}

    void Disconnect() {
        if (auto core = _core.lock()) core->Disconnect(_id);
        _core.reset();
    }
    bool Connected() const {
        const auto core = _core.lock();
        return core && core->IsConnected(_id);
    }

private:
    std::weak_ptr<detail::SignalCore> _core;
    std::uint64_t _id = 0;
};

// Disconnects its listener when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _connection.Disconnect(); }

    bool Connected() const { return _connection.Connected(); }
    void Disconnect() { _connection.Disconnect(); }

private:
    Connection _connection;
};

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : _core(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Listener listener) {
        const std::uint64_t id = _core->nextId++;
        _core->slots.push_back({id, std::move(listener), true});
        return Connection(_core, id);
    }

    // Calls the listeners connected before the call, in connection order.
    void Emit(Args... args) const {
        const std::shared_ptr<Core> core = _core;  // outlives the owner if a listener destroys it
        const std::size_t count = core->slots.size();
        ++core->emitting;
        for (std::size_t i = 0; i < count; ++i) {
            if (core->slots[i].connected) {
                const Listener listener = core->slots[i].listener;
                listener(args...);
            }
        }
        if (--core->emitting == 0) core->Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& slot : _core->slots) count += slot.connected ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        std::uint64_t id;
        Listener listener;
        bool connected;
    };

    struct Core final : detail::SignalCore {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int emitting = 0;

        void Disconnect(std::uint64_t id) override {
            for (auto& slot : slots)
                if (slot.id == id) slot.connected = false;
            if (emitting == 0) Compact();
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const auto& slot : slots)
                if (slot.id == id) return slot.connected;
            return false;
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& slot) { return !slot.connected; });
        }
    };

    std::shared_ptr<Core> _core;
};

}  // namespace Velmo::Engine
