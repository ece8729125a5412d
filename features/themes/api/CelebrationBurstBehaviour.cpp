/*
 * Emits a fixed burst of 48 particles whenever the level-complete stream publishes, whatever level
 * data comes with it.
 */
#include "features/themes/api/CelebrationBurstBehaviour.h"

#include "core/rx/operators/Do.h"

void CelebrationBurstBehaviour::Init(ILevelCompleteStream& levelCompleteStream) {
    SetObservable(levelCompleteStream | Velmo::Common::Rx::DoOnNext([this](const auto&) {
                      if (component != nullptr) component->Emit(Particles);
                  }));
}
