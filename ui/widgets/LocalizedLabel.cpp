/*
 * Keeps a label's text in step with a term and the current language. Awake, SetTerm and the
 * language listener all write through OnLocalize.
 */
#include "ui/widgets/LocalizedLabel.h"

#include "engine/scene/GameObject.h"

using Velmo::Engine::Label;
using Velmo::Engine::Language;
using Velmo::Engine::Localization;

LocalizedLabel::LocalizedLabel(Localization& localization, std::string term)
    : _localization(localization), _term(std::move(term)) {}

void LocalizedLabel::SetTerm(std::string term) {
    _term = std::move(term);
    OnLocalize();
}

void LocalizedLabel::OnLocalize() {
    // Before Awake there is no label, so SetTerm only stores the term and Awake writes it.
    if (_label != nullptr) _label->SetText(_localization.GetTranslation(_term));
}

void LocalizedLabel::Awake() {
    _label = Owner().GetComponent<Label>();
    _listener = _localization.AddLanguageChangedListener([this](const Language&) { OnLocalize(); });
    OnLocalize();
}

void LocalizedLabel::OnDestroy() {
    // The listener captures this object, and the localization outlives it, so it must be removed
    // here; 0 means none is registered.
    if (_listener != 0) _localization.RemoveLanguageChangedListener(_listener);
    _listener = 0;
}
