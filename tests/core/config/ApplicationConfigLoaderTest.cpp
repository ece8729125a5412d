/*
 * Loads configurations from small JSON files and an in-memory environment, then looks at the
 * values, the log and the errors. Values are layered: the asset comes first, the user file
 * overrides it, and environment variables override both. A single unusable value is dropped with a
 * warning and the layer below stays in force, while a file that can't be read or parsed throws
 * ApplicationConfigError. The fixture supplies the folder, the files and the environment. A
 * LogCapture has to exist before the load whose lines it should see.
 */
#include "core/config/ApplicationConfigLoader.h"

#include "core/config/ApplicationConfigError.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

using ::testing::HasSubstr;
using Velmo::Common::ApplicationConfig;
using Velmo::Common::ApplicationConfigError;
using Velmo::Common::ApplicationConfigLoader;
using Velmo::Engine::Log;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture for each test, so the environment starts empty, and the folder
// bears the test's name so that tests don't share files.
class ApplicationConfigLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of a parameterised test contains a slash, as in
        // "ThrowsAnErrorNamingTheFile/Syntax". The folder is then nested, which create_directories
        // copes with.
        _dir = fs::path(testing::TempDir()) /
               ("appconfig_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left files behind, and some tests rely on a file not
        // being there.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // The name may contain folders, which are created first. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the path is returned.
    fs::path Write(const std::string& name, const std::string& text) {
        const auto path = _dir / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }

    // The loader gets a lookup into the map in place of the process environment, so variables set
    // on the machine can't change a result. A name that is not in the map gives nullopt, while one
    // set to an empty text is passed on as it is.
    ApplicationConfig Load(const fs::path& asset, const fs::path& userFile = {}) {
        return ApplicationConfigLoader::Load({asset, userFile, [this](const std::string& name) {
                                                  auto found = _environment.find(name);
                                                  return found == _environment.end()
                                                             ? std::nullopt
                                                             : std::optional<std::string>(found->second);
                                              }});
    }

    // Keeps the order in which the warnings were logged and drops the other levels, so tests can
    // compare complete lists.
    static std::vector<std::string> Warnings(const LogCapture& capture) {
        std::vector<std::string> warnings;
        for (const auto& line : capture.Lines()) {
            if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        }
        return warnings;
    }

    fs::path _dir;
    std::map<std::string, std::string> _environment;
};

TEST_F(ApplicationConfigLoaderTest, TheShippedAssetLoadsCleanlyAndCarriesNoSecrets) {
    LogCapture capture;
    const auto config = Load(fs::path(VELMO_SOURCE_DIR) / "assets/config/application.json");

    // The shipped file has to use known member names and right types throughout, since a slip in
    // either would be logged as a warning.
    EXPECT_THAT(Warnings(capture), ::testing::IsEmpty());
    // Keys and tokens are supplied by the user file or the environment, so the shipped asset must
    // leave them unset.
    for (const auto* secret :
         {&config.adNetworkAndroidAppKey, &config.adNetworkIosAppKey, &config.attributionToken})
        EXPECT_FALSE(secret->IsSet());
    for (const auto* secret : {&config.secretId, &config.info1, &config.info2, &config.info3, &config.info4})
        EXPECT_FALSE(secret->IsSet());
    EXPECT_EQ(fs::path(config.defaultRemoteConfig),
              fs::path(VELMO_SOURCE_DIR) / "assets/config/default_remote_config.json");
    // The remote defaults live in a second file, whose text has to parse as JSON in its own right.
    EXPECT_TRUE(nlohmann::json::accept(config.DefaultRemoteConfig()));
    EXPECT_THAT(config.RatingUri(), HasSubstr("/store/apps/details?id=" + config.androidApplicationId));
}

TEST_F(ApplicationConfigLoaderTest, AssetValuesReplaceDefaultsAndPathsAreRelativeToTheirFile) {
    // The secretId is 2^53 + 1, the first whole number a double can't hold. If it passed through a
    // double on the way it would come out as 9007199254740992.
    const auto asset = Write("assets/application.json", R"({
        "startingCredits": 250, "defaultVibrationOnAndroid": true, "secretId": 9007199254740993,
        "contactMail": "help@velmo.example", "defaultRemoteConfig": "remote/default.json",
        "devRemoteConfig": "/absolute/dev.json"
    })");
    const auto config = Load(asset);

    EXPECT_EQ(config.startingCredits, 250);
    EXPECT_TRUE(config.DefaultVibrationOn());
    EXPECT_EQ(config.secretId.Reveal(), 9007199254740993);
    EXPECT_EQ(config.contactMail, "help@velmo.example");
    // A relative path is joined to the folder of the file that names it, here "assets", and not to
    // the working directory. The absolute path below is kept as written.
    EXPECT_EQ(fs::path(config.defaultRemoteConfig), _dir / "assets/remote/default.json");
    EXPECT_EQ(config.devRemoteConfig, "/absolute/dev.json");
    // The asset does not mention this member, so the built-in default stays.
    EXPECT_EQ(config.targetFps, 60);
}

TEST_F(ApplicationConfigLoaderTest, TheUserFileAndThenTheEnvironmentOverrideTheAsset) {
    // The layers overlap on purpose. The contactMail goes from a@ to b@ through the user file,
    // attributionToken from "from-user" to "from-env" through the environment, and startingCredits
    // stays at 100 because its variable is empty.
    const auto asset =
        Write("application.json", R"({"startingCredits": 100, "contactMail": "a@velmo.example"})");
    const auto user = Write("user/application.json", R"({"attributionToken": "from-user", "secretId": 11,
                                                         "contactMail": "b@velmo.example"})");
    _environment = {{"VELMO_ATTRIBUTION_TOKEN", "from-env"},
                    {"VELMO_INFO1", "-42"},
                    {"VELMO_USE_ATTRIBUTION_SIGNATURE", "true"},
                    {"VELMO_STARTING_CREDITS", ""}};
    LogCapture capture;
    const auto config = Load(asset, user);

    EXPECT_EQ(config.attributionToken.Reveal(), "from-env");
    EXPECT_EQ(config.secretId.Reveal(), 11);
    EXPECT_EQ(config.info1.Reveal(), -42);
    EXPECT_TRUE(config.useAttributionSignature);
    EXPECT_EQ(config.startingCredits, 100) << "an empty variable counts as unset";
    EXPECT_EQ(config.contactMail, "b@velmo.example");
    // The log tells which user file and which variables took part, so a surprising value can be
    // traced to its source.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, user.string()));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "VELMO_ATTRIBUTION_TOKEN"));
}

TEST_F(ApplicationConfigLoaderTest, AMissingUserFileIsSkipped) {
    const auto asset = Write("application.json", R"({"targetFps": 30})");
    // The user file is optional, unlike the asset, whose absence is an error in the "Missing" case
    // further down.
    EXPECT_EQ(Load(asset, _dir / "nowhere/application.json").targetFps, 30);
}

TEST_F(ApplicationConfigLoaderTest, MembersOfTheWrongTypeKeepTheirDefaultWithAWarningNamingThem) {
    // Values are not converted to fit: 59.5 is not rounded, 1 is not taken as true and the text
    // "12" is not read as a number. The secretId is 2^64 - 1, which is beyond a signed 64-bit
    // integer and must not wrap round to -1. The misspelt "startingCredit" is reported as unknown,
    // and the good member at the end is still read.
    const auto asset = Write("application.json", R"({
        "startingCredits": "many", "targetFps": 59.5, "hideIosStatusBar": 1, "contactMail": null,
        "secretId": 18446744073709551615, "info1": "12", "startingCredit": 5, "androidApplicationId": "app.ok"
    })");
    LogCapture capture;
    const auto config = Load(asset);

    EXPECT_EQ(config.startingCredits, 0);
    EXPECT_EQ(config.targetFps, 60);
    EXPECT_TRUE(config.hideIosStatusBar);
    EXPECT_EQ(config.contactMail, "");
    EXPECT_FALSE(config.secretId.IsSet());
    EXPECT_FALSE(config.info1.IsSet());
    EXPECT_EQ(config.androidApplicationId, "app.ok");
    const auto file = asset.string();
    // The full texts are compared but not their order, so the loader may go through the members in
    // another sequence.
    EXPECT_THAT(Warnings(capture),
                ::testing::UnorderedElementsAre(
                    file + ": member \"startingCredits\" should be an integer; it is ignored",
                    file + ": member \"targetFps\" should be an integer; it is ignored",
                    file + ": member \"hideIosStatusBar\" should be true or false; it is ignored",
                    file + ": member \"contactMail\" should be a string; it is ignored",
                    file + ": member \"secretId\" should be a 64-bit integer; it is ignored",
                    file + ": member \"info1\" should be a 64-bit integer; it is ignored",
                    file + ": unknown member \"startingCredit\" is ignored"));
}

TEST_F(ApplicationConfigLoaderTest, UnusableEnvironmentValuesAreIgnoredWithAWarningNamingTheVariable) {
    const auto asset = Write("application.json", R"({"targetFps": 30})");
    // Numbers must be used up to the last character, so "12x" is refused and not read as 12, and
    // "yes" is not accepted for true.
    _environment = {
        {"VELMO_TARGET_FPS", "fast"}, {"VELMO_FORCE_SET_ACCEPTED", "yes"}, {"VELMO_INFO2", "12x"}};
    LogCapture capture;
    const auto config = Load(asset);

    // A refused variable falls back to the asset's 30, not to the default of 60.
    EXPECT_EQ(config.targetFps, 30);
    EXPECT_FALSE(config.forceSetAccepted);
    EXPECT_FALSE(config.info2.IsSet());
    EXPECT_THAT(Warnings(capture), ::testing::UnorderedElementsAre(
                                       "VELMO_TARGET_FPS should be an integer; it is ignored",
                                       "VELMO_FORCE_SET_ACCEPTED should be true or false; it is ignored",
                                       "VELMO_INFO2 should be a 64-bit integer; it is ignored"));
}

// One way for an asset to fail. The name becomes part of the test's name, so it is kept to
// letters, and expected is a fragment of the error message.
struct MalformedCase {
    const char* name;
    const char* text;  // null: the file does not exist
    const char* expected;
};

class MalformedFileTest : public ApplicationConfigLoaderTest,
                          public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFileTest, ThrowsAnErrorNamingTheFile) {
    // With a null text nothing is written, and as SetUp has emptied the folder the path leads to
    // no file.
    const auto asset =
        GetParam().text ? Write("application.json", GetParam().text) : _dir / "application.json";
    // The matcher calls the lambda itself to catch the error. The message must hold both the path
    // and the reason, so that a user with several files knows which one to mend.
    EXPECT_THAT([&] { Load(asset); }, ::testing::ThrowsMessage<ApplicationConfigError>(::testing::AllOf(
                                          HasSubstr(asset.string()), HasSubstr(GetParam().expected))));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFileTest,
    ::testing::Values(MalformedCase{"Syntax", "{\n  \"targetFps\": 60,\n  \"contactMail\" \"x\"\n}",
                                    "not valid JSON (syntax error at line 3, column "},
                      MalformedCase{"NotAnObject", "[1, 2]", "must be a JSON object"},
                      MalformedCase{"Empty", "", "not valid JSON"},
                      MalformedCase{"NumberOverflow", R"({"startingCredits": 1e400})",
                                    ": not valid JSON (a number is too large to be read)"},
                      MalformedCase{"Missing", nullptr, "Cannot read the application configuration"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationConfigLoaderTest, AUserFileThatIsNotARegularFileOrTooLargeIsRefusedUnread) {
    const auto asset = Write("application.json", "{}");
    const auto folder = _dir / "folder.json";
    fs::create_directories(folder);
    const auto fifo = _dir / "fifo.json";
    // Opening a FIFO for reading blocks until a writer appears, and none does here. The kind of
    // file must therefore be checked before it is opened, or the test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit: 1048577 spaces against 1048576. Spaces alone are not valid JSON
    // either, so the expected text makes sure that the size was the reason.
    const auto large = Write("large.json", std::string(ApplicationConfigLoader::MaxFileBytes + 1, ' '));
    const std::vector<std::pair<fs::path, std::string>> cases{
        {folder, " is not a regular file (it is a folder)"},
        {fifo, " is not a regular file (it is a FIFO)"},
        {large, " is larger than the limit of 1048576 bytes"}};
    for (const auto& [user, expected] : cases)
        EXPECT_THAT([&] { Load(asset, user); },
                    ::testing::ThrowsMessage<ApplicationConfigError>(HasSubstr(user.string() + expected)));
}

TEST_F(ApplicationConfigLoaderTest, NegativeStartingCreditsAreIgnoredWithAWarning) {
    const auto asset = Write("application.json", R"({"startingCredits": 40})");
    // The asset's 40 is the value to fall back on: -5 from the user file and later -1 from the
    // environment are both refused.
    const auto user = Write("user.json", R"({"startingCredits": -5})");
    LogCapture capture;
    EXPECT_EQ(Load(asset, user).startingCredits, 40);
    // Set after the first load, so the variable affects the second one, which in turn has no user
    // file. That gives one warning from each, in this order.
    _environment = {{"VELMO_STARTING_CREDITS", "-1"}};
    EXPECT_EQ(Load(asset).startingCredits, 40);
    EXPECT_THAT(Warnings(capture),
                ::testing::ElementsAre(
                    user.string() + ": member \"startingCredits\" should be zero or more; it is ignored",
                    "VELMO_STARTING_CREDITS should be zero or more; it is ignored"));
}

TEST_F(ApplicationConfigLoaderTest, ManyUnknownMembersAreSummarisedAndLongNamesCut) {
    // A list of pairs that start with a string becomes a JSON object. Its keys are kept sorted, so
    // the long name of "k" comes before the "unknown" ones and is reported first.
    nlohmann::json document = {{std::string(1000, 'k'), 1}};
    // Starting at 10000 keeps the numbers at five digits, so these names have the same length and
    // stay well under the cut at 64 bytes.
    for (int i = 0; i < 3000; ++i) document["unknown" + std::to_string(10000 + i)] = i;
    const auto asset = Write("application.json", document.dump());
    LogCapture capture;
    Load(asset);
    const auto warnings = Warnings(capture);
    // There are 3001 unknown members in all. Ten are named and one closing line sums up the other
    // 2991, which makes 11 warnings.
    ASSERT_EQ(warnings.size(), ApplicationConfigLoader::MaxUnknownMembersShown + 1);
    EXPECT_EQ(warnings.front(), asset.string() + ": unknown member \"" + std::string(64, 'k') +
                                    "... (1000 bytes)\" is ignored");
    EXPECT_EQ(warnings.back(), asset.string() + ": 2991 more unknown members are ignored");
}

TEST_F(ApplicationConfigLoaderTest, AMalformedUserFileIsAnErrorToo) {
    const auto asset = Write("application.json", "{}");
    // A user file may be absent, but one that exists has to parse. Skipping it would silently drop
    // the user's settings.
    const auto user = Write("user.json", "{\"attributionToken\": }");
    EXPECT_THAT([&] { Load(asset, user); }, ::testing::ThrowsMessage<ApplicationConfigError>(
                                                HasSubstr(user.string() + ": not valid JSON")));
}

TEST_F(ApplicationConfigLoaderTest, ConfiguredSecretsNeverReachTheLog) {
    // One value for each way a secret can come in: good and mistyped members, good and unusable
    // variables, and a file that does not parse.
    const std::vector<std::string> secrets{"user-tok-5521",    "andr-key-7781", "9988776655",
                                           "1234567890123",    "77665544",      "ios-key-3344",
                                           "unquoted-tok-6612"};
    const auto asset = Write("application.json", R"({"attributionShareTracker": "share01"})");
    // The info2 value is a text where a number belongs, so it is refused, and the warning may name
    // the member but not its value.
    const auto user = Write("user.json", R"({"attributionToken": "user-tok-5521",
                                            "adNetworkAndroidAppKey": "andr-key-7781", "info2": "9988776655"})");
    // The trailing "x" makes this variable unusable; the digits before it are the part searched
    // for in the log.
    _environment = {{"VELMO_SECRET_ID", "1234567890123"},
                    {"VELMO_INFO3", "77665544x"},
                    {"VELMO_AD_NETWORK_IOS_APP_KEY", "ios-key-3344"}};
    // The missing quotes cause a syntax error right at the token. The JSON library's own messages
    // quote the text last read, so passing one on unchanged would reveal it.
    const auto broken = Write("broken.json", R"({"attributionToken": unquoted-tok-6612})");

    LogCapture capture;
    const auto config = Load(asset, user);
    // The redacted text goes through the log too, so the search below covers it along with the
    // loader's own lines.
    Log::Info("{}", config.RedactedText());
    std::string error;
    try {
        Load(asset, broken);
    } catch (const ApplicationConfigError& e) {
        error = e.what();
    }

    // These assertions come first to prove that the values were loaded, the warnings given and the
    // error thrown. Without them the search for secrets would also pass on an empty log.
    ASSERT_EQ(config.attributionToken.Reveal(), "user-tok-5521");
    ASSERT_EQ(config.secretId.Reveal(), 1234567890123);
    ASSERT_TRUE(capture.Contains(LogLevel::Warning, "\"info2\""));
    ASSERT_TRUE(capture.Contains(LogLevel::Warning, "VELMO_INFO3"));
    ASSERT_TRUE(capture.Contains(LogLevel::Info, "attributionToken=<set>"));
    // The share tracker is not treated as a secret and is printed in full, while the token shows
    // as <set>.
    ASSERT_TRUE(capture.Contains(LogLevel::Info, "attributionShareTracker=\"share01\""));
    ASSERT_THAT(error, HasSubstr("broken.json"));
    for (const auto& secret : secrets) {
        EXPECT_THAT(capture.AllText(), ::testing::Not(HasSubstr(secret)));
        EXPECT_THAT(error, ::testing::Not(HasSubstr(secret)));
    }
}

TEST(ApplicationConfigLoaderNames, EnvironmentNamesAreTheFieldNamesInUpperSnakeCase) {
    // An underscore goes before each inner capital and none before a digit: info1 gives
    // VELMO_INFO1, and defaultVibrationOnIos ends in ON_IOS.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"adNetworkAndroidAppKey", "VELMO_AD_NETWORK_ANDROID_APP_KEY"},
        {"attributionToken", "VELMO_ATTRIBUTION_TOKEN"},
        {"secretId", "VELMO_SECRET_ID"},
        {"info1", "VELMO_INFO1"},
        {"defaultVibrationOnIos", "VELMO_DEFAULT_VIBRATION_ON_IOS"}};
    for (const auto& [field, variable] : cases)
        EXPECT_EQ(ApplicationConfigLoader::EnvironmentName(field), variable);
}

TEST(ApplicationConfigLoaderNames, TheUserFileFollowsTheXdgConfigHome) {
    // Makes a lookup from a fixed set of variables. The inner lambda holds its own copy of the
    // map, because the parameter is gone by the time the lookup is called.
    auto environment = [](std::map<std::string, std::string> values) {
        return [values](const std::string& name) {
            auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    };
    EXPECT_EQ(ApplicationConfigLoader::DefaultUserFile(
                  environment({{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/h"}})),
              fs::path("/x/conf/velmo/application.json"));
    // The XDG rules accept absolute paths alone, so "rel" is passed over and the file is looked
    // for under .config in the home folder.
    EXPECT_EQ(
        ApplicationConfigLoader::DefaultUserFile(environment({{"XDG_CONFIG_HOME", "rel"}, {"HOME", "/h"}})),
        fs::path("/h/.config/velmo/application.json"));
    // With neither variable set there is no folder to start from, and the result is nullopt, not a
    // relative path.
    EXPECT_EQ(ApplicationConfigLoader::DefaultUserFile(environment({})), std::nullopt);
}

}  // namespace
