/*
 * Listens to two animators and turns their parameters into colours and tweens. Changes on the cell
 * animator pass through OnCellParameter, which tracks the start mark and starts tweens; changes on
 * the selected animator go straight to Refresh. Refresh recomputes both colours from the current
 * state, so it can be called at any time.
 */
#include "features/board/api/CellLookVisual.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardBehaviour.h"

namespace Tweens = Velmo::Engine::Tweens;
using Velmo::Engine::AnimatorParameterType;
using Velmo::Engine::AnimatorParameterValue;

void CellLookVisual::Setup(const Parts& parts) {
    _parts = parts;
    _cellListener = _parts.cellAnimator->AddParameterListener(
        [this](const std::string& name, const AnimatorParameterValue& value) {
            OnCellParameter(name, value);
        });
    _selectedListener = _parts.selectedAnimator->AddParameterListener(
        [this](const std::string&, const AnimatorParameterValue&) { Refresh(); });
    Refresh();
}

void CellLookVisual::SetColors(const Parts& colors) {
    _parts.idle = colors.idle;
    _parts.selected = colors.selected;
    _parts.completed = colors.completed;
    _parts.start = colors.start;
    _parts.path = colors.path;
    Refresh();
}

void CellLookVisual::OnDestroy() {
    // The tweens hold on to the tile, so they must end before it goes. The scale tween runs on the
    // transform and the colour tween on the image, which is why there are two kills.
    if (Velmo::Engine::TweenRunner::HasCurrent()) {
        Velmo::Engine::TweenRunner::Current().Kill(_parts.tile->Transform());
        Velmo::Engine::TweenRunner::Current().Kill(_parts.tile);
    }
    _cellListener = {};
    _selectedListener = {};
}

void CellLookVisual::OnCellParameter(const std::string& name, const AnimatorParameterValue& value) {
    // Setting a trigger counts, clearing it does not, so a consumed trigger cannot replay its
    // effect.
    const bool triggered = value.type == AnimatorParameterType::Trigger && value.boolValue;
    if (name == "start" && triggered) {
        _isStart = true;
    } else if (name == "select" && !value.boolValue) {
        _isStart = false;
    } else if (name == "ready" && triggered) {
        auto* rect = _parts.tile->Transform();
        rect->localScale = {0.6F, 0.6F, 1};
        Tweens::ScaleTo(*rect, 1.0F, ReadyDuration);
    } else if (name == "end" && triggered) {
        _parts.tile->color = _parts.completed;
        Tweens::ColorTo(*_parts.tile, _parts.selected, EndDuration);
        // Leaves before Refresh, which would kill the colour tween just started and set the plain
        // colour.
        return;
    }
    Refresh();
}

void CellLookVisual::Refresh() {
    // A new state ends the completion flash, which would otherwise finish on a reused cell.
    if (Velmo::Engine::TweenRunner::HasCurrent()) Velmo::Engine::TweenRunner::Current().Kill(_parts.tile);
    const bool selected = _parts.selectedAnimator->GetBool(BoardBehaviour::SELECT_KEY);
    _parts.tile->color = selected ? _parts.selected : _parts.idle;
    _parts.startMarker->color = _isStart ? _parts.start : _parts.path;
}
