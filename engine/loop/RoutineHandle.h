// A view of a started routine: whether it still runs, how it ended, and a way to stop it.
// Copies share the routine; dropping every handle does not stop it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmo::Engine {

struct RoutineTask;

enum class RoutineEnd { Completed, Stopped, Failed };

struct RoutineStatus {
    RoutineTask* task = nullptr;
    std::optional<RoutineEnd> end;
    std::vector<std::function<void(RoutineEnd)>> onFinished;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : _status(std::move(status)) {}

    bool IsRunning() const { return _status && !_status->end; }
    std::optional<RoutineEnd> End() const { return _status ? _status->end : std::nullopt; }
    // A routine that is running stops at its next wait; a waiting one stops at once.
    void Stop() const;
    // Called once when the routine ends, however it ends; at once if it already has.
    void OnFinished(std::function<void(RoutineEnd)> callback) const;

private:
    std::shared_ptr<RoutineStatus> _status;
};

}  // namespace Velmo::Engine
