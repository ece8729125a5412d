// A fading trail behind a moving UI object: while emitting, it drops a point at the object's pivot
// (screen pixels) whenever that moved far enough, and forgets points older than `time`. The
// colour runs along the gradient from the newest point (0) to the oldest (1).
#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <vector>

namespace Velmo::Engine {

struct TrailPoint {
    Vector2 position;
    float age = 0;
};

class Trail : public Component, public Trackable {
public:
    Gradient colorGradient;
    // Seconds a point lives.
    float time = 0.5F;
    // Canvas units.
    float width = 20;
    // Screen pixels the object must move before a new point is dropped.
    float minVertexDistance = 4;
    bool emitting = true;

    Color StartColor() const { return colorGradient.StartColor(); }
    Color EndColor() const { return colorGradient.EndColor(); }
    void SetStartColor(Color color) { colorGradient.SetStartColor(color); }
    void SetEndColor(Color color) { colorGradient.SetEndColor(color); }

    // Oldest first.
    const std::vector<TrailPoint>& Points() const { return _points; }
    void Clear();

protected:
    void Animate(float deltaSeconds) override;
    bool WantsFrames() const override { return !_points.empty(); }
    void OnDisable() override { Clear(); }

private:
    std::vector<TrailPoint> _points;
    // Where the last point was dropped, so a resting object drops no more.
    std::optional<Vector2> _lastDrop;
};

}  // namespace Velmo::Engine
