/*
 * Merges two inputs, level starts and taps on the notice, into one stream whose side effects
 * switch the notice on and off. The saved flag is read at each level start, so the decision holds
 * across runs. Both buttons and notice pointers must be set before Init.
 */
#include "features/levellist/api/EndOfListNoticeBehaviour.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/scene/GameObject.h"
#include "game/storage/PersistedKeys.h"
#include "ui/widgets/ButtonClickStream.h"

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::LevelDesign::LevelStartData;

void EndOfListNoticeBehaviour::Init(
    ILevelInitializedStream& levelInitialized,
    DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign) {
    const auto length = static_cast<std::int32_t>(gameDesign.Get().levels.size());
    _notice->SetActive(false);
    auto dismissed = Velmo::ViewManager::ClickStreamOf(*_dismissButton) | Rx::Select([this](Rx::Unit) {
                         _notice->SetActive(false);
                         return Rx::unit;
                     });
    auto levels = levelInitialized | Rx::Select([this, length](const LevelStartData& level) {
                      auto& prefs = PlayerPrefsStream::GetInstance();
                      // With 50 levels in the design, index 49 keeps the notice hidden and index
                      // 50 is the first that can show it. Practice levels neither show it nor use
                      // up the flag.
                      const bool show = !level.Practice && level.LevelIndex() >= length &&
                                        prefs.GetIntValue(PersistedKeys::EndOfListShown, 0) == 0;
                      // Saved on showing, not on dismissal, so the next level start finds 1 and
                      // hides the notice.
                      if (show) prefs.SetIntValue(PersistedKeys::EndOfListShown, 1);
                      _notice->SetActive(show);
                      return Rx::unit;
                  });
    SetObservable(Rx::Merge(levels, dismissed));
}
