/*
 * Turns each interstitial shown into a running total that is read from the preferences, raised by
 * one, stored and then emitted.
 */
#include "features/ads/InterstitialSeenCounter.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

namespace Ads {

void InterstitialSeenCounter::Init(IInterstitialShownStream& shown) {
    SetObservable(shown | Rx::Select([](Rx::Unit) {
                      auto& prefs = PlayerPrefsStream::GetInstance();
                      // A missing key reads as 0, so the first interstitial stores and emits 1.
                      const int total = prefs.GetIntValue(PersistedKeys::InterstitialsSeen, 0) + 1;
                      prefs.SetIntValue(PersistedKeys::InterstitialsSeen, total);
                      return total;
                  }));
}

}  // namespace Ads
