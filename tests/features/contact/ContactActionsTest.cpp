// The settings screen's outward actions: each click opens the address built from the
// configuration and the player, escaped so that any text stays in its place, and an address whose
// configured base has a scheme the action does not need is refused with a log line.
#include "core/config/AddressText.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "core/rx/subjects/Subject.h"
#include "core/services/IClipboard.h"
#include "core/services/IOpenAddress.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/contact/api/ContactControllersInstaller.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "game/user/UserData.h"
#include "ui/ingamenotification/InGameNotificationStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Common::ApplicationConfig;
namespace Rx = Velmo::Common::Rx;
namespace UserNs = Velmo::Common::User;

namespace {

class RecordingOpenAddress final : public Velmo::Platform::IOpenAddress {
public:
    void Open(std::string_view address) override {
        opened.emplace_back(address);
        // The failure is reported inside the call itself, so a click has already led to its banner
        // when it returns and the tests need not step the loop.
        if (failing) unopened.OnNext(std::string(address));
    }
    Rx::Observable<std::string> Unopened() override { return unopened.AsObservable(); }

    std::vector<std::string> opened;
    // As a system with no mail program or browser: every address comes back unopened.
    bool failing = false;
    Rx::Subject<std::string> unopened;
};

class LoggedUser final : public UserNs::IUserLoggedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::shared_ptr<UserNs::User>> observer) override {
        return _users.Subscribe(std::move(observer));
    }
    void Log(std::shared_ptr<UserNs::User> user) { _users.OnNext(std::move(user)); }

private:
    // Replays the user to late subscribers. ContactWorld logs the user before the controllers are
    // installed, and with a plain subject they would miss it.
    Rx::ReplaySubject<std::shared_ptr<UserNs::User>> _users;
};

ApplicationConfig ShippedLikeConfig() {
    ApplicationConfig config;
    config.contactMail = "support@velmo.example";
    config.storeWebAddress = "https://store.example";
    config.androidApplicationId = "app.velmo.puzzle";
    // The space is deliberate: it has to show up as %20 in the developer page's address.
    config.developerStoreName = "Velmo Games";
    config.attributionLinkAddress = "https://share.example";
    config.attributionShareTracker = "velmo01";
    return config;
}

// Undoes percent-encoding; fails the test on a stray '%'.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // Two more characters must follow the '%', so its index plus 2 has to stay below the size.
        // The check does not stop the function, and text that is not hexadecimal makes stoi throw,
        // which also fails the test.
        EXPECT_LT(i + 2, text.size()) << text;
        // Each escape gives back one byte, so a non-ASCII letter is put together from several:
        // %C3%9C becomes the two UTF-8 bytes of Ü.
        plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return plain;
}

// Only characters an address may hold as they are: no space, quote, control or non-ASCII byte.
bool IsValidAddress(const std::string& address) {
    for (const char ch : address) {
        // The cast gives bytes above 0x7F their values from 128 to 255, so the upper bound catches
        // them whether or not char is signed. A '%' and the separators '&', '?' and '#' pass here
        // and are checked elsewhere.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
            c == '{' || c == '}' || c == '|')
            return false;
    }
    return true;
}

// The value of `key` in the address's query, unescaped; the query's other separators stay
// where the address put them, so an injected "&key=" would show as a second key.
std::vector<std::string> QueryValues(const std::string& address, const std::string& key) {
    // All matches are kept, so a caller sees a repeated key as two values and an absent one as an
    // empty list. For "?body=a%26b&cc=x" the key "body" gives "a&b": the query is split first and
    // unescaped afterwards, so an escaped '&' does not split it.
    std::vector<std::string> values;
    const auto query = address.find('?');
    if (query == std::string::npos) return values;
    std::string rest = address.substr(query + 1);
    // A raw '#' would end the query and turn the rest into a fragment.
    EXPECT_EQ(rest.find('#'), std::string::npos) << address;
    std::size_t start = 0;
    while (start <= rest.size()) {
        // When no '&' is left, find returns npos and the size takes its place. The next start is
        // then one past the size, which ends the loop.
        const auto end = std::min(rest.find('&', start), rest.size());
        const std::string pair = rest.substr(start, end - start);
        // The '=' belongs to the prefix, so looking for "id" does not match "idx=1".
        if (pair.rfind(key + "=", 0) == 0) values.push_back(Unescape(pair.substr(key.size() + 1)));
        start = end + 1;
    }
    return values;
}

struct ContactWorld {
    explicit ContactWorld(ApplicationConfig applicationConfig,
                          std::string guid = "0cac48bc-fd1f-434c-a455-9638c0f4a794")
        : config(std::move(applicationConfig)) {
        UserNs::UserData data;
        data.guid = std::move(guid);
        data.version = UserNs::UserData::CurrentVersion;
        // The user goes in before anything listens, which the replaying stream allows.
        user.Log(std::make_shared<UserNs::User>(data, localization));
        contact = &AddButton("ButtonContact");
        rate = &AddButton("RateInSettings");
        rateInPopup = &AddButton("RateInPopup");
        share = &AddButton("ButtonShare");
        otherApps = &AddButton("ButtonOtherApps");
        // The buttons share one type, so the id is what tells their bindings apart.
        container.BindInstance(*contact).WithId("ButtonContact");
        // Both rating buttons are bound as one list under one id, and the tests click each to show
        // that neither is left out.
        container.BindInstance(std::vector<Button*>{rate, rateInPopup}).WithId("ButtonRateMe");
        container.BindInstance(*share).WithId("ButtonShare");
        container.BindInstance(*otherApps).WithId("ButtonOtherApps");
        container.BindInstance(config);
        container.BindInstance(localization);
        container.Bind<UserNs::IUserLoggedStream>().FromInstance(user);
        container.Bind<Velmo::Platform::IOpenAddress>().FromInstance(openAddress);
        container.Bind<Velmo::Platform::IClipboard>().FromInstance(clipboard);
        container.Bind<InGameNotification::IInGameNotificationStream>().FromInstance(notifications);
        told = notifications.Subscribe(
            [this](const InGameNotification::InGameNotificationData& data) { banners.push_back(data.Text); });
        // Installing and building come last, once every binding is in place.
        container.Install<Velmo::Common::Contact::ContactControllersInstaller>();
        container.Build();
    }
    ~ContactWorld() {
        // The subscription's callback writes to banners through this, so it is ended first. The
        // container follows while the buttons and streams it was given are still alive, since
        // members are destroyed only after this body.
        told.Dispose();
        container.Dispose();
    }

    Button& AddButton(const std::string& name) {
        auto& object = scene.CreateObject(name);
        object.AddComponent<RectTransform>();
        return object.AddComponent<Button>();
    }

    MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    FrameLoop loop;
    Scene scene{"settings", loop};
    // Reads the texts in the source tree, so expectations look terms up here and do not repeat
    // their wording.
    Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    ApplicationConfig config;
    LoggedUser user;
    RecordingOpenAddress openAddress;
    Velmo::Platform::MemoryClipboard clipboard;
    InGameNotification::InGameNotificationStream notifications;
    Velmo::Common::Rx::Disposable told;
    // What the banner was asked to say.
    std::vector<std::string> banners;
    Button* contact = nullptr;
    Button* rate = nullptr;
    Button* rateInPopup = nullptr;
    Button* share = nullptr;
    Button* otherApps = nullptr;
    // Declared last, so it is destroyed before the members bound into it.
    Velmo::Common::DI::Container container;
};

TEST(ContactActions, EachButtonOpensItsAddressOncePerClick) {
    ContactWorld world(ShippedLikeConfig());
    world.contact->Click();
    world.rate->Click();
    world.rateInPopup->Click();
    world.otherApps->Click();
    // Comparing the whole list checks order and number too: the store page appears twice because
    // two buttons were clicked, and a handler attached twice would add an entry.
    EXPECT_EQ(world.openAddress.opened,
              (std::vector<std::string>{
                  "mailto:support@velmo.example?body=user_id:0cac48bc-fd1f-434c-a455-9638c0f4a794",
                  "https://store.example/store/apps/details?id=app.velmo.puzzle",
                  "https://store.example/store/apps/details?id=app.velmo.puzzle",
                  "https://store.example/store/apps/developer?id=Velmo%20Games"}));
    // Only sharing may touch the clipboard.
    EXPECT_EQ(world.clipboard.Text(), "");
}

TEST(ContactActions, AnAddressNothingCanOpenIsToldInTheBannerAsAMissingMailProgramOrBrowser) {
    struct Case {
        const char* name;
        // A pointer to member, because every case builds its own world and no button exists yet
        // when the table is written.
        Button* ContactWorld::*button;
        const char* term;
    };
    for (const Case& c : {Case{"contact", &ContactWorld::contact, "Common/NoMailProgram"},
                          Case{"rate", &ContactWorld::rate, "Common/NoBrowser"},
                          Case{"rate in the popup", &ContactWorld::rateInPopup, "Common/NoBrowser"},
                          Case{"more games", &ContactWorld::otherApps, "Common/NoBrowser"}}) {
        ContactWorld world(ShippedLikeConfig());
        world.openAddress.failing = true;
        (world.*c.button)->Click();
        EXPECT_EQ(world.openAddress.opened.size(), 1U) << c.name;
        // Both sides of the next comparison use the same lookup, so a missing term could match
        // itself; this rules that out first.
        ASSERT_TRUE(world.localization.HasTranslation(c.term)) << c.term;
        EXPECT_EQ(world.banners, std::vector<std::string>{world.localization.GetTranslation(c.term)})
            << c.name;
    }
}

TEST(ContactActions, AnAddressThatOpensSaysNothing) {
    ContactWorld world(ShippedLikeConfig());
    world.contact->Click();
    world.rate->Click();
    // The recorder reports no failure by default, so neither click gives the banner anything to
    // say.
    EXPECT_TRUE(world.banners.empty());
}

TEST(ContactActions, ShareCopiesTheTextWithTheShareLinkSaysSoAndOpensAMailCarryingItAlone) {
    ContactWorld world(ShippedLikeConfig());
    world.share->Click();
    // The link is the configured address, a slash and the tracker.
    const std::string text = world.localization.Format("Settings/ShareText", "https://share.example/velmo01");
    // If the translated text had lost its placeholder, the comparisons below would still agree
    // with each other, so the link is looked for by itself.
    ASSERT_NE(text.find("https://share.example/velmo01"), std::string::npos) << text;
    EXPECT_EQ(world.clipboard.Text(), text);
    EXPECT_EQ(world.banners, std::vector<std::string>{world.localization.GetTranslation("Common/Copied")});
    ASSERT_EQ(world.openAddress.opened.size(), 1U);
    const std::string& mail = world.openAddress.opened[0];
    // Nothing stands between "mailto:" and the '?', so the recipient is left for the player to
    // fill in.
    EXPECT_EQ(mail.rfind("mailto:?body=", 0), 0U) << mail;
    EXPECT_TRUE(IsValidAddress(mail)) << mail;
    // One body that unescapes to exactly the copied text; a text cut at a separator or split into
    // two values would differ.
    EXPECT_EQ(QueryValues(mail, "body"), std::vector<std::string>{text});
    EXPECT_TRUE(QueryValues(mail, "subject").empty());
}

TEST(ContactActions, HostileTextsStayInTheirPlaceAndTheAddressStaysValid) {
    // Mixes query separators, quotes, non-ASCII letters and line breaks. The trailing %41 tests
    // the escaping of '%' itself: left as it is, it would unescape to "A" and no longer match.
    const std::string hostile = "a b&subject=x?y#z \"q\" 'q' Ünï\ncc=evil@x\r\n%41";
    ApplicationConfig config = ShippedLikeConfig();
    config.androidApplicationId = hostile;
    config.developerStoreName = hostile;
    config.attributionShareTracker = hostile;
    config.contactMail = "first last&cc=evil#x@velmo.example";
    // The same text also serves as the player's guid, which ends up in the contact mail's body.
    ContactWorld world(config, hostile);
    world.contact->Click();
    world.rate->Click();
    world.otherApps->Click();
    world.share->Click();
    ASSERT_EQ(world.openAddress.opened.size(), 4U);
    for (const std::string& address : world.openAddress.opened) {
        EXPECT_TRUE(IsValidAddress(address)) << address;
        // IsValidAddress lets '#' through, so it is checked separately.
        EXPECT_EQ(address.find('#'), std::string::npos) << address;
    }
    // Addresses are recorded in click order: contact, store page, developer page, share.
    const std::string& mail = world.openAddress.opened[0];
    EXPECT_EQ(Unescape(mail.substr(0, mail.find('?'))), "mailto:first last&cc=evil#x@velmo.example");
    EXPECT_EQ(QueryValues(mail, "body"), std::vector<std::string>{"user_id:" + hostile});
    // The configured mail holds "&cc=" and the guid holds "cc=" after a line break; neither may
    // become a parameter.
    EXPECT_TRUE(QueryValues(mail, "cc").empty());
    EXPECT_EQ(QueryValues(world.openAddress.opened[1], "id"), std::vector<std::string>{hostile});
    EXPECT_TRUE(QueryValues(world.openAddress.opened[1], "subject").empty());
    EXPECT_EQ(QueryValues(world.openAddress.opened[2], "id"), std::vector<std::string>{hostile});
    const auto body = QueryValues(world.openAddress.opened[3], "body");
    ASSERT_EQ(body.size(), 1U);
    // The tracker is escaped twice, once as part of the link and once more with the whole mail
    // body. A space becomes %20 and then %2520, and QueryValues removes only the outer layer, so
    // the body still holds the escaped form.
    EXPECT_NE(body[0].find("https://share.example/" + Velmo::Common::AddressText::Escape(hostile)),
              std::string::npos)
        << body[0];
}

TEST(ContactActions, AConfiguredAddressWithASchemeTheActionDoesNotNeedIsRefusedWithALogLine) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*configure)(ApplicationConfig&);
        Button* ContactWorld::*button;
        const char* setting;
        const char* scheme;
    } cases[] = {
        {"store as file", [](ApplicationConfig& c) { c.storeWebAddress = "file:///etc/passwd"; },
         &ContactWorld::rate, "storeWebAddress", "\"file\""},
        {"store as script", [](ApplicationConfig& c) { c.storeWebAddress = "javascript:alert(1)"; },
         &ContactWorld::rateInPopup, "storeWebAddress", "\"javascript\""},
        {"developer page as file", [](ApplicationConfig& c) { c.storeWebAddress = "file:///home"; },
         &ContactWorld::otherApps, "storeWebAddress", "\"file\""},
        {"share link as script",
         [](ApplicationConfig& c) { c.attributionLinkAddress = "javascript:alert(1)"; }, &ContactWorld::share,
         "attributionLinkAddress", "\"javascript\""},
        {"mail as script", [](ApplicationConfig& c) { c.contactMail = "javascript:alert(1)//@x"; },
         &ContactWorld::contact, "contactMail", "\"javascript\""},
        {"mail as file", [](ApplicationConfig& c) { c.contactMail = "file:support@velmo.example"; },
         &ContactWorld::contact, "contactMail", "\"file\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationConfig config = ShippedLikeConfig();
        // Each case spoils a single setting of a configuration that otherwise works, so the
        // refusal can only come from that setting.
        c.configure(config);
        ContactWorld world(config);
        // Created before the click so that the refusal's line is captured.
        LogCapture log;
        (world.*c.button)->Click();
        EXPECT_TRUE(world.openAddress.opened.empty());
        // This matters for the share case: a refused link must not reach the clipboard either.
        EXPECT_EQ(world.clipboard.Text(), "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refusing to open the")) << log.AllText();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.setting)) << log.AllText();
        // The expected scheme includes its quotation marks, so the bare word elsewhere in the log,
        // as in "Refusing to open the file", would not satisfy it.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.scheme)) << log.AllText();
    }
}

TEST(ContactActions, AnActionWithoutItsConfiguredIdentifierOpensNothing) {
    ApplicationConfig config = ShippedLikeConfig();
    // The store address stays valid, so the empty identifiers are the sole reason for opening
    // nothing.
    config.androidApplicationId.clear();
    config.developerStoreName.clear();
    ContactWorld world(config);
    LogCapture log;
    world.rate->Click();
    world.otherApps->Click();
    EXPECT_TRUE(world.openAddress.opened.empty());
    // Both clicks share one capture, and each must name its own missing setting.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "androidApplicationId")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "developerStoreName")) << log.AllText();
}

}  // namespace
