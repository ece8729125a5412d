/*
 * Maps the pacing rules to and from JSON, carrying the operator as a plain integer.
 */
#include "game/config/InterstitialConfig.h"

std::optional<InterstitialConfig> InterstitialConfig::FromJson(const ConfigJson& json, std::string& error) {
    InterstitialConfig config;
    // Read through an integer because ReadConfigValue has no enum overload; if absent, it stays 0,
    // which is And.
    std::int32_t conditionOperator = 0;
    ConfigReader reader(json, error);
    reader.Read("minProgression", config.minProgression);
    reader.Read("capingInSeconds", config.capingInSeconds);
    reader.Read("frequency", config.frequency);
    reader.Read("conditionOperator", conditionOperator);
    reader.Read("rewardedFrequency", config.rewardedFrequency);
    // Other values are kept unchanged, so 5 is written back as 5. After a failed read the cast is
    // harmless, since Finish discards the record.
    config.conditionOperator = static_cast<BooleanOp>(conditionOperator);
    return reader.Finish(config);
}

ConfigJson InterstitialConfig::ToJson() const {
    return {{"minProgression", minProgression},
            {"capingInSeconds", capingInSeconds},
            {"frequency", frequency},
            {"conditionOperator", static_cast<std::int32_t>(conditionOperator)},
            {"rewardedFrequency", rewardedFrequency}};
}
