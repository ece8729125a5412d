// Tells the player, over every view, when the game is not being saved: a full disk, another
// program holding the saved game, a saved game that can only be read. It stays until saving
// works again.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/store/SettingsStore.h"

#include <string>

namespace Velmo::Engine {
class GameObject;
class Label;
class Scene;
}  // namespace Velmo::Engine

class SaveStatusNotice final : public Velmo::Engine::Component {
public:
    static constexpr const char* ObjectName = "SaveStatusNotice";
    static constexpr const char* BannerName = "Banner";
    static constexpr int SortOrder = 100;

    // Adds the notice on a canvas of its own, drawn above everything else of `scene`.
    static SaveStatusNotice& AddTo(Velmo::Engine::Scene& scene, Velmo::Engine::Vector2 referenceResolution);
    // What the player reads for `status`; empty when all is well.
    static std::string Message(const Velmo::Engine::SaveStatus& status);

    void Update() override;

private:
    void Show(const Velmo::Engine::SaveStatus& status);

    Velmo::Engine::GameObject* _banner = nullptr;
    Velmo::Engine::Label* _text = nullptr;
    Velmo::Engine::SaveStatus _shown;
};
