// Gives every themed component of a scene the theme stream of a container: what the game scene
// does once its container is built, so components made while the scene was built follow the
// theme. A component made later is injected on its own.
#pragma once

namespace Velmo::Common::DI {
class Container;
}
namespace Velmo::Engine {
class Scene;
}

namespace Velmo::Theme {

class ThemedScene {
public:
    // Returns how many components it injected.
    static int InjectAll(Engine::Scene& scene, Common::DI::Container& container);
};

}  // namespace Velmo::Theme
