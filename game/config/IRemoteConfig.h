// What a fetched configuration tells beyond its rules: the experiment the player is in.
#pragma once

#include <string>

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Empty until the service names one.
    virtual const std::string& UserExperiment() const = 0;
    bool operator==(const IRemoteConfig&) const = default;

protected:
    IRemoteConfig() = default;
    IRemoteConfig(const IRemoteConfig&) = default;
    IRemoteConfig& operator=(const IRemoteConfig&) = default;
};
