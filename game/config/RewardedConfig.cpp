/*
 * Limits rewarded videos per period using two stored values: the start time in ticks and the count
 * of paid videos. Only IsCooldownOver ends a period, by deleting the start key; AddCooldownSeen
 * looks just at whether that key exists. IsCooldownOver must therefore be asked before a video is
 * counted, or the count goes on in an expired period.
 */
#include "game/config/RewardedConfig.h"

#include "core/storage/PlayerPrefsStream.h"
#include "game/user/Ticks.h"

#include <charconv>

using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;

namespace {

// The whole text must be a number: "12x", " 12" and an empty text all give nullopt.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc{} || last != end) return std::nullopt;
    return ticks;
}

}  // namespace

bool RewardedConfig::IsCooldownOver() const {
    auto& prefs = PlayerPrefsStream::GetInstance();
    auto& store = prefs.Store();
    if (!store.HasKey(CoolDownStartKey) || !store.HasKey(CoolDownValueKey)) return true;
    if (const auto start = ParseTicks(store.GetString(CoolDownStartKey))) {
        const double elapsedMinutes =
            static_cast<double>(Ticks::UtcNow() - *start) / static_cast<double>(Ticks::PerMinute);
        // With coolDownInMinutes 30 and countPerPeriod 3, a check after 12 minutes allows a video
        // while the count is 2 and refuses it at 3. At 30 minutes the condition fails and the
        // period is ended below.
        if (elapsedMinutes >= 0 && elapsedMinutes < coolDownInMinutes)
            return prefs.GetIntValue(CoolDownValueKey, 0) < countPerPeriod;
    }
    // The count stays: the next paid video overwrites it when it starts the next period.
    store.DeleteKey(CoolDownStartKey);
    store.Save();
    return true;
}

void RewardedConfig::AddCooldownSeen() {
    auto& prefs = PlayerPrefsStream::GetInstance();
    if (prefs.Store().HasKey(CoolDownStartKey)) {
        prefs.SetIntValue(CoolDownValueKey, prefs.GetIntValue(CoolDownValueKey, 0) + 1);
        return;
    }
    prefs.SetStringValue(CoolDownStartKey, std::to_string(Ticks::UtcNow()));
    // The first video of a period sets the count to 1 outright, replacing what the previous period
    // left.
    prefs.SetIntValue(CoolDownValueKey, 1);
}

std::optional<RewardedConfig> RewardedConfig::FromJson(const ConfigJson& json, std::string& error) {
    RewardedConfig config;
    ConfigReader reader(json, error);
    reader.Read("coolDownInMinutes", config.coolDownInMinutes);
    reader.Read("bonus", config.bonus);
    reader.Read("countPerPeriod", config.countPerPeriod);
    return reader.Finish(config);
}

ConfigJson RewardedConfig::ToJson() const {
    return {{"coolDownInMinutes", coolDownInMinutes}, {"bonus", bonus}, {"countPerPeriod", countPerPeriod}};
}
