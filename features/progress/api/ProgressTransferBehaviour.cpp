/*
 * Saves and loads progress, with `_armed` deciding what a load press does: a file that is not
 * armed is only checked, and an armed one is imported. Check alone arms a file, while an export, a
 * failed check or disabling the component disarms it. Each outcome is reported through Say. Setup
 * must come before Start, which subscribes to the buttons it supplied.
 */
#include "features/progress/api/ProgressTransferBehaviour.h"

#include "engine/log/Log.h"
#include "game/progress/ProgressArchive.h"
#include "game/progress/ProgressFile.h"
#include "ui/widgets/ButtonClickStream.h"

using Velmo::Common::ProgressArchive;
using Velmo::Common::ProgressFile;
using Velmo::Engine::Log;

void ProgressTransferBehaviour::Setup(Settings settings) {
    _settings = std::move(settings);
}

void ProgressTransferBehaviour::Start() {
    // The field stands for the whole settings: once it is set, both buttons are used without a
    // further test.
    if (_settings.field == nullptr) return;
    _subscriptions.Add(
        Velmo::ViewManager::ClickEventsOf(*_settings.exportButton).Subscribe([this](Velmo::Common::Rx::Unit) {
            Export();
        }));
    _subscriptions.Add(
        Velmo::ViewManager::ClickEventsOf(*_settings.importButton).Subscribe([this](Velmo::Common::Rx::Unit) {
            Import();
        }));
}

void ProgressTransferBehaviour::OnDisable() {
    // A confirmation does not survive disabling, so the next load press checks the file again.
    _armed.clear();
}

void ProgressTransferBehaviour::OnDestroy() {
    _subscriptions.Dispose();
}

void ProgressTransferBehaviour::Offer(const std::string& path) {
    _settings.field->SetText(path);
    // The path passes through FromTyped just as the field's text does in Import, so the two can
    // compare equal and one press is enough.
    Check(ProgressFile::FromTyped(path));
    // Check has already reported its result; only an accepted file gets the message for dropped
    // files, so a refusal stays on show.
    if (!_armed.empty())
        Say(_settings.localization->Format("Progress/ConfirmDropped", _armed.filename().string()));
}

void ProgressTransferBehaviour::Export() {
    _settings.field->EndEditing();
    // The export may rewrite the very file that was armed, so a later load has to check it anew.
    _armed.clear();
    const std::filesystem::path file = ProgressFile::FromTyped(_settings.field->Text());
    if (file.empty()) return Say(_settings.localization->GetTranslation("Progress/NoFile"));
    // An empty string means no problem in both steps, and the file is written only when the
    // overwrite check has nothing against it.
    std::string problem = ProgressFile::OverwriteProblem(file);
    if (problem.empty()) problem = ProgressFile::WriteWhole(file, ProgressArchive::Export(*_settings.store));
    if (!problem.empty()) {
        Log::Warning("cannot save the progress to {}: {}", file.string(), problem);
        return Say(_settings.localization->Format("Progress/NotSaved", file.string(), problem));
    }
    Log::Info("progress saved to {}", file.string());
    Say(_settings.localization->Format("Progress/Saved", file.string()));
}

void ProgressTransferBehaviour::Import() {
    _settings.field->EndEditing();
    if (_settings.progressImport == nullptr)
        return Say(_settings.localization->GetTranslation("Progress/CannotLoad"));
    const std::filesystem::path file = ProgressFile::FromTyped(_settings.field->Text());
    if (file.empty()) return Say(_settings.localization->GetTranslation("Progress/NoFile"));
    // With file A armed and B typed in the field, this press checks B and arms it if it loads; the
    // next press, with the field unchanged, goes on to import B.
    if (file != _armed) return Check(file);
    // Checked again: the file may have changed since the first press.
    if (const auto loaded = ProgressFile::Load(file); !loaded.Ok()) return Check(file);
    Say(_settings.localization->GetTranslation("Progress/Loading"));
    // Both buttons are disabled before the hand-over, so that another press cannot start a second
    // import or an export meanwhile.
    _settings.exportButton->SetInteractable(false);
    _settings.importButton->SetInteractable(false);
    _settings.progressImport->ImportAndRestart(file);
}

void ProgressTransferBehaviour::Check(const std::filesystem::path& file) {
    // Cleared first, so that either early return leaves nothing armed, not even a file accepted
    // earlier.
    _armed.clear();
    if (file.empty()) return Say(_settings.localization->GetTranslation("Progress/NoFile"));
    const auto loaded = ProgressFile::Load(file);
    if (!loaded.Ok()) {
        Log::Warning("{} is not loaded: {}", file.string(), loaded.error);
        return Say(
            _settings.localization->Format("Progress/Refused", file.filename().string(), loaded.error));
    }
    _armed = file;
    Say(_settings.localization->Format("Progress/Confirm", file.filename().string()));
}

void ProgressTransferBehaviour::Say(const std::string& text) {
    // Plain: file names and reasons are shown as they are.
    _settings.status->SetPlainText(text);
}
