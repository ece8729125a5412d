/*
 * Checks the configuration object through its default fields and through the texts it derives: web
 * addresses joined from parts, the remote configuration read from disk and the redacted dump. Each
 * test builds its own object and sets just the fields it needs, so none depends on another. A
 * failed file read must surface as an ApplicationConfigError, not as empty text.
 */
#include "core/config/ApplicationConfig.h"

#include "core/config/ApplicationConfigError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Velmo::Common::ApplicationConfig;
using Velmo::Common::ApplicationConfigError;

namespace {

TEST(ApplicationConfigTest, ANewAssetHasTheDocumentedDefaults) {
    const ApplicationConfig config;
    EXPECT_EQ(config.startingCredits, 0);
    EXPECT_TRUE(config.defaultVibrationOnIos);
    EXPECT_FALSE(config.defaultVibrationOnAndroid);
    EXPECT_FALSE(config.useAttributionSignature);
    EXPECT_EQ(config.targetFps, 60);
    EXPECT_TRUE(config.hideIosStatusBar);
    EXPECT_FALSE(config.forceSetAccepted);
    EXPECT_TRUE(config.gdprCloseIsAccepted);
    EXPECT_FALSE(config.attributionToken.IsSet());
    EXPECT_FALSE(config.secretId.IsSet());
    // Searching the whole dump for the marker also covers secret fields not checked by name above,
    // such as info3.
    EXPECT_EQ(config.RedactedText().find("=<set>"), std::string::npos);
}

TEST(ApplicationConfigTest, DerivedAddressesAreBuiltFromTheConfiguredParts) {
    ApplicationConfig config;
    config.storeWebAddress = "https://store.example";
    config.androidApplicationId = "app.velmo.puzzle";
    config.attributionLinkAddress = "https://share.example";
    config.attributionShareTracker = "abc12";
    EXPECT_EQ(config.RatingUri(), "https://store.example/store/apps/details?id=app.velmo.puzzle");
    EXPECT_EQ(config.AttributionShareLink(), "https://share.example/abc12");
}

TEST(ApplicationConfigTest, DerivedAddressesEscapeTheIdentifiersTheyPlace) {
    ApplicationConfig config;
    config.storeWebAddress = "https://store.example";
    // In a query value, ? = and # must become %3F, %3D and %23; a raw # would start the fragment
    // and cut the identifier short.
    config.androidApplicationId = "app?id=evil#x";
    // A space becomes %20, & becomes %26, and ö is escaped byte by byte as %C3%B6, its UTF-8 form.
    config.developerStoreName = "Velmo & Söhne";
    config.attributionLinkAddress = "https://share.example";
    // Escaping the slash as %2F keeps the tracker a single path segment; the dots stay as they
    // are.
    config.attributionShareTracker = "../a b";
    EXPECT_EQ(config.RatingUri(), "https://store.example/store/apps/details?id=app%3Fid%3Devil%23x");
    EXPECT_EQ(config.DeveloperPageUri(),
              "https://store.example/store/apps/developer?id=Velmo%20%26%20S%C3%B6hne");
    EXPECT_EQ(config.AttributionShareLink(), "https://share.example/..%2Fa%20b");
}

TEST(ApplicationConfigTest, DefaultVibrationFollowsTheAndroidField) {
    ApplicationConfig config;
    // The two fields hold opposite values in both halves, so a result taken from the iOS field
    // would fail each time.
    config.defaultVibrationOnIos = false;
    config.defaultVibrationOnAndroid = true;
    EXPECT_TRUE(config.DefaultVibrationOn());
    config.defaultVibrationOnIos = true;
    config.defaultVibrationOnAndroid = false;
    EXPECT_FALSE(config.DefaultVibrationOn());
}

TEST(ApplicationConfigTest, DefaultRemoteConfigIsTheTextOfTheNamedFile) {
    const auto path = std::filesystem::path(testing::TempDir()) / "appconfig_remote.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path) << "{\"hintConfig\": {\"cost\": 20}}";
    ApplicationConfig config;
    config.defaultRemoteConfig = path.string();
    EXPECT_EQ(config.DefaultRemoteConfig(), "{\"hintConfig\": {\"cost\": 20}}");

    config.defaultRemoteConfig = (path.parent_path() / "absent.json").string();
    EXPECT_THAT([&] { config.DefaultRemoteConfig(); },
                testing::ThrowsMessage<ApplicationConfigError>(testing::HasSubstr("absent.json")));
    // An empty name is an error too, not a request for an empty configuration.
    config.defaultRemoteConfig.clear();
    EXPECT_THROW(config.DefaultRemoteConfig(), ApplicationConfigError);
}

TEST(ApplicationConfigTest, ADefaultRemoteConfigThatIsNoRegularFileIsRefusedNamingIt) {
    ApplicationConfig config;
    // A device that yields bytes without end and a directory: the first would never finish if read
    // to its end, so the file type has to be checked first.
    for (const auto* path : {"/dev/zero", "/tmp"}) {
        config.defaultRemoteConfig = path;
        EXPECT_THAT([&] { config.DefaultRemoteConfig(); },
                    testing::ThrowsMessage<ApplicationConfigError>(testing::HasSubstr(
                        "Cannot read the default remote configuration: " + std::string(path) +
                        " is not a regular file")));
    }
}

TEST(ApplicationConfigTest, RedactedTextShowsPlainFieldsAndOnlyWhetherSecretsAreSet) {
    ApplicationConfig config;
    config.contactMail = "support@velmo.example";
    config.attributionToken = Velmo::Common::Secret<std::string>("tok-918273");
    // The number is above 4294967296, so it needs the 64-bit type.
    config.info3 = Velmo::Common::Secret<std::int64_t>(5647382910);
    const auto text = config.RedactedText();
    EXPECT_THAT(text, testing::HasSubstr("contactMail=\"support@velmo.example\""));
    EXPECT_THAT(text, testing::HasSubstr("attributionToken=<set>"));
    EXPECT_THAT(text, testing::HasSubstr("info3=<set>"));
    EXPECT_THAT(text, testing::HasSubstr("info4=<empty>"));
    EXPECT_THAT(text, testing::HasSubstr("targetFps=60"));
    // Only the digits are searched for, so a token shown in part, without its prefix, is caught as
    // well.
    EXPECT_EQ(text.find("918273"), std::string::npos);
    EXPECT_EQ(text.find("5647382910"), std::string::npos);
}

}  // namespace
