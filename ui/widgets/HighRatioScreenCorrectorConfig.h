// Tuning shared by the canvases a HighRatioScreenCorrectorBehaviour corrects.
#pragma once

struct HighRatioScreenCorrectorConfig {
    // The camera widens by the growth of the reference height times this factor.
    float ratioForCamera = 1;
};
