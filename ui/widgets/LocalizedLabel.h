// Shows the translation of a term in the label on the same object, and again whenever the
// language changes. A view forces OnLocalize when it is shown, so a term changed while the view
// was hidden is up to date by the time the player sees it.
#pragma once

#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

class LocalizedLabel : public Velmo::Engine::Component {
public:
    // `localization` must outlive the component.
    LocalizedLabel(Velmo::Engine::Localization& localization, std::string term);

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    // Writes the current translation into the label.
    void OnLocalize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Velmo::Engine::Localization& _localization;
    std::string _term;
    Velmo::Engine::Label* _label = nullptr;
    Velmo::Engine::Localization::ListenerId _listener = 0;
};
