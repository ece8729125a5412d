// The settings screen's consent switch: it opens showing the stored answer, and each move stores,
// reports and hands on the new one.
#include "core/di/Container.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/startup/api/GDPRToggleController.h"
#include "platform/log/LogAdConsent.h"
#include "platform/log/LogAnalyticsUserProperties.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Velmo::Engine;

namespace {

// Keeps each identity answer the switch hands on.
class SharingLog final : public Velmo::Platform::IAnalyticsSharing {
public:
    // Ignored, as these tests follow the identity answer alone.
    void ShareUsage(bool) override {}
    void ShareIdentity(bool share) override { identity.push_back(share); }
    std::vector<bool> identity;
};

// Builds the switch as the settings screen would have it, with a slider, a toggle and the
// controller bound in a container. The container is declared last because it is handed references
// to the members above it.
struct ConsentSwitch {
    explicit ConsentSwitch(std::optional<int> stored) {
        // The answer must be in the store before Build, since the tests read the slider right
        // after construction. It is deliberately not saved here, which matters to the check for
        // unsaved changes further down.
        if (stored) store.SetInt("GdprState", *stored);
        auto& object = scene.CreateObject("ToggleGDPR");
        object.AddComponent<RectTransform>();
        ImprovedToggle::Settings settings;
        // One assignment fills both the toggle's settings and the member, so the tests look at the
        // very slider the toggle moves.
        settings.slider = slider = &object.AddComponent<Slider>();
        toggle = &object.AddComponent<ImprovedToggle>(settings);
        container.BindInstance(*toggle).WithId("ToggleGDPR");
        container.Bind<Velmo::Platform::IAnalyticsUserProperties>().FromInstance(analytics);
        container.Bind<Velmo::Platform::IAdConsent>().FromInstance(adConsent);
        container.Bind<Velmo::Platform::IAnalyticsSharing>().FromInstance(sharing);
        // NonLazy has the controller created with the container; nothing here ever resolves it by
        // hand.
        container.BindInterfacesAndSelfTo<Velmo::Common::GDPRToggleController>().AsSingle().NonLazy();
        container.Build();
    }
    ~ConsentSwitch() { container.Dispose(); }

    MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    FrameLoop loop;
    Scene scene{"consent", loop};
    Slider* slider = nullptr;
    ImprovedToggle* toggle = nullptr;
    Velmo::Platform::LogAnalyticsUserProperties analytics;
    Velmo::Platform::LogAdConsent adConsent;
    SharingLog sharing;
    Velmo::Common::DI::Container container;
};

// A missing answer shows the switch off, the same as a refusal. The slider is compared with its
// midpoint, so the test depends on which side it rests on and not on an exact position.
TEST(GDPRToggle, OpensShowingWhetherConsentWasGiven) {
    const struct {
        std::optional<int> stored;
        bool shownOn;
    } cases[] = {{1, true}, {-1, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        ConsentSwitch consent(c.stored);
        EXPECT_EQ(consent.slider->NormalizedValue() > 0.5F, c.shownOn) << c.stored.value_or(0);
    }
}

TEST(GDPRToggle, EachMoveStoresReportsAndHandsOnTheAnswer) {
    ConsentSwitch consent(1);
    LogCapture log;
    // The flag sent is the reverse of the resulting answer: with 1 stored, true leads to -1, and
    // the false sent below leads back to 1.
    consent.toggle->SendMessage(true);
    EXPECT_EQ(consent.store.GetInt("GdprState"), -1);
    // The fixture never saved its own value, so a store without pending changes means that the
    // move itself committed the answer.
    EXPECT_FALSE(consent.store.HasUnsavedChanges());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SetUserProperty(gdpr, No)")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad network consent: declined")) << log.AllText();

    consent.toggle->SendMessage(false);
    EXPECT_EQ(consent.store.GetInt("GdprState"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SetUserProperty(gdpr, Yes)")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad network consent: accepted")) << log.AllText();
    // The log has been listening since construction, so exactly two entries also show that opening
    // the switch handed on no answer of its own.
    EXPECT_EQ(consent.sharing.identity, (std::vector<bool>{false, true})) << "the upload follows the answer";
}

}  // namespace
