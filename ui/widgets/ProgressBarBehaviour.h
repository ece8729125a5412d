// A progress bar made of parts: "current" parts show the progression, "opposite" parts the rest.
// A progression strictly between 0 and 1 is mapped into the visible range, so a started bar
// never looks empty and an unfinished one never looks full; 0 and 1 show exactly.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ProgressBarPartBehavior.h"

#include <vector>

class ProgressBarBehaviour : public Velmo::Engine::Component {
public:
    struct Settings {
        float progression = 0;
        float minVisualProgression = 0;
        float maxVisualProgression = 1;
        std::vector<ProgressBarPartBehavior*> currents;
        std::vector<ProgressBarPartBehavior*> opposites;
    };

    ProgressBarBehaviour() = default;
    explicit ProgressBarBehaviour(Settings settings);

    float Progression() const { return _progression; }
    // Stores the value and shows it on every part.
    void SetProgression(float progression);

private:
    float _progression = 0;
    float _minVisualProgression = 0;
    float _maxVisualProgression = 1;
    std::vector<ProgressBarPartBehavior*> _currents;
    std::vector<ProgressBarPartBehavior*> _opposites;
};
