// What each frame of the window cost: the engine's frame (logic), drawing the scene (render)
// and showing it (present), summarised by medians when the window closes.
#pragma once

#include <string>
#include <vector>

namespace Velmo::Sdl {

struct FrameCost {
    double logicMs = 0;
    double renderMs = 0;
    double presentMs = 0;
};

class FrameTimings {
public:
    void Add(const FrameCost& cost) { _costs.push_back(cost); }
    std::size_t Count() const { return _costs.size(); }
    // Medians of each part and of logic plus render; zeros without frames.
    FrameCost Median() const;
    double MedianLogicPlusRenderMs() const;
    std::string Summary() const;

private:
    std::vector<FrameCost> _costs;
};

}  // namespace Velmo::Sdl
