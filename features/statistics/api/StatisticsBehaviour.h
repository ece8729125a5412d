// The statistics view's text: the saved statistics, read again each time the view is shown.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "ui/viewmanager/IViewChangedStream.h"

class StatisticsBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<Velmo::Common::Rx::Unit, Velmo::Engine::Label> {
public:
    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
              Velmo::Engine::Localization& localization);
    void Refresh();

private:
    Velmo::Engine::Localization* _localization = nullptr;
};
