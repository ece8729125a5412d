// Median and 99th percentile of the frame logic times of an autoplay run, overall and on the
// largest board played.
#pragma once

#include "app/autoplay/AutoplayDriver.h"

#include <string>
#include <vector>

std::string FrameReport(const std::vector<AutoplayDriver::Frame>& frames);
