/*
 * Joins each initialised level with the latest rating config and emits a unit for those that pass
 * IsCompatibleItem; a level that comes before the first config emits nothing. The rule reads two
 * stored integers that Showing and Rate write, so a showing or an answer counts from the next
 * level on, with no state held in the object.
 */
#include "features/rating/PresentRatingPopup.h"

#include "core/rx/operators/Select.h"
#include "core/rx/operators/Where.h"
#include "core/rx/operators/WithLatestFrom.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

namespace Rating {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::LevelDesign::LevelStartData;

// Ties both keys to the shared list of persisted keys: changing one side alone stops the build.
static_assert(PresentRatingPopup::PrefsId == Velmo::Common::PersistedKeys::RatingPromptLevel);
static_assert(PresentRatingPopup::PrefsIdSeen == Velmo::Common::PersistedKeys::RatingPromptShown);

void PresentRatingPopup::Init(ILevelInitializedStream& levelInitializedStream,
                              IRatingConfigStream& ratingConfigStream) {
    SetObservable(levelInitializedStream |
                  Rx::WithLatestFrom(ratingConfigStream,
                                     [](const LevelStartData& level, const RatingConfig& config) {
                                         return IsCompatibleItem(config, level.LevelIndex(), level.NbTry);
                                     }) |
                  Rx::Where([](bool due) { return due; }) | Rx::Select([](bool) { return Rx::unit; }));
}

void PresentRatingPopup::Showing(int currentCount) {
    auto& prefs = PlayerPrefsStream::GetInstance();
    prefs.SetIntValue(PrefsId, currentCount);
    prefs.SetIntValue(PrefsIdSeen, prefs.GetIntValue(PrefsIdSeen, 0) + 1);
}

void PresentRatingPopup::Rate() {
    PlayerPrefsStream::GetInstance().SetIntValue(PrefsId, -1);
}

bool PresentRatingPopup::IsCompatibleItem(const RatingConfig& config, int levelIndex, int currentNbTry) {
    auto& prefs = PlayerPrefsStream::GetInstance();
    const int shownAt = prefs.GetIntValue(PrefsId, 0);
    const int seen = prefs.GetIntValue(PrefsIdSeen, 0);
    // Only Rate stores a negative level, so this test is what makes an answer final.
    if (shownAt < 0 || currentNbTry > 1 || levelIndex < config.minLevelIndex) return false;
    if (seen >= config.maxShowing) return false;
    if (shownAt == 0) return true;
    // With a last showing at level 10 and a rate of 5, levels 11 to 14 are refused and 15 passes;
    // a rate of 0 or less allows no repeat.
    return config.rate > 0 && levelIndex >= shownAt + config.rate;
}

}  // namespace Rating
