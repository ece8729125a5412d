// What the view manager tells about each switch it makes.
#pragma once

#include <string>

namespace Velmo::ViewManager {

class IVIewStreamWrapper {
public:
    virtual ~IVIewStreamWrapper() = default;
    virtual void NotifyViewChanged(int viewIn, int viewOut, const std::string& action) = 0;
};

}  // namespace Velmo::ViewManager
