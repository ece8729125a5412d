// When the rating prompt is due: at each initialised level reached at the first attempt, far
// enough into the game and far enough from the last prompt, while the prompt has been shown
// fewer than the configured times and never answered. What it has shown and whether it was
// answered are kept in the settings store, so the rule holds across restarts.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "features/rating/IPresentRatingPopup.h"
#include "game/config/RatingConfig.h"
#include "game/config/streams/IRatingConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"

namespace Rating {

class PresentRatingPopup final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IPresentRatingPopup> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPresentRatingPopup>;

    // Level index of the last showing; -1 once answered.
    static constexpr std::string_view PrefsId = "prp";
    static constexpr std::string_view PrefsIdSeen = "prp_s";

    void Init(ILevelInitializedStream& levelInitializedStream, IRatingConfigStream& ratingConfigStream);

    // The prompt was shown on the level of index `currentCount`.
    static void Showing(int currentCount);
    // The player answered: the prompt is never due again.
    static void Rate();
    static bool IsCompatibleItem(const RatingConfig& config, int levelIndex, int currentNbTry);
};

}  // namespace Rating
