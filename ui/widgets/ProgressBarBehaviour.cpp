/*
 * Converts a progression into the fraction to show and hands it, or its complement, to the parts.
 */
#include "ui/widgets/ProgressBarBehaviour.h"

// The initial progression is only stored; the parts first move when SetProgression is called.
ProgressBarBehaviour::ProgressBarBehaviour(Settings settings)
    : _progression(settings.progression),
      _minVisualProgression(settings.minVisualProgression),
      _maxVisualProgression(settings.maxVisualProgression),
      _currents(std::move(settings.currents)),
      _opposites(std::move(settings.opposites)) {}

void ProgressBarBehaviour::SetProgression(float progression) {
    _progression = progression;
    float shown = 1;
    if (_progression <= 0) {
        shown = 0;
    } else if (_progression < 1) {
        // With a visible range of 0.1 to 0.9, a progression of 0.25 shows as 0.3.
        shown = _minVisualProgression + _progression * (_maxVisualProgression - _minVisualProgression);
    }
    for (auto* part : _currents) part->Apply(shown);
    for (auto* part : _opposites) part->Apply(1 - shown);
}
