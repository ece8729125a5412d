// The progress view's controller. Save writes the progress the game holds now to the file named
// in the field; load checks the named file whole, asks for a second press, and then hands it to
// the game's import, which restarts the game on it. A file dropped onto the window is put in the
// field and checked at once, so one press loads it. What happened is said under the buttons.
#pragma once

#include "core/rx/Rx.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progress/IProgressImport.h"
#include "ui/widgets/TextFieldBehaviour.h"

#include <filesystem>
#include <string>

class ProgressTransferBehaviour final : public Velmo::Engine::Component {
public:
    struct Settings {
        Velmo::ViewManager::TextFieldBehaviour* field = nullptr;
        Velmo::Engine::Button* exportButton = nullptr;
        Velmo::Engine::Button* importButton = nullptr;
        Velmo::Engine::Label* status = nullptr;
        const Velmo::Engine::ISettingsStore* store = nullptr;
        // None: the game cannot load a progress file, and the load button says so.
        Velmo::Common::IProgressImport* progressImport = nullptr;
        Velmo::Engine::Localization* localization = nullptr;
    };

    void Setup(Settings settings);
    // A file dropped onto the window.
    void Offer(const std::string& path);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Export();
    void Import();
    // Checks the field's file and, when it is sound, lets the next load press take it.
    void Check(const std::filesystem::path& file);
    void Say(const std::string& text);

    Settings _settings;
    // The checked file a load press imports now; empty: a press checks first.
    std::filesystem::path _armed;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
};
