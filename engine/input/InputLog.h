// The file form of a recorded session: a header line "velmo-input 1", then one event per line
// preceded by the frame it was handled in, counted from the start of the recording
// ("12 down 0 540 960"). Frames never go back. Blank lines are allowed.
#pragma once

#include "engine/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

// Hours of play fit in a few megabytes; an event line is a few dozen bytes.
constexpr std::size_t MaxInputLogBytes = 32 * 1024 * 1024;
constexpr std::size_t MaxInputLogLineBytes = 256;

struct RecordedInput {
    std::int64_t frame = 0;
    InputEvent event;
    friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

struct InputLogReadResult {
    std::vector<RecordedInput> inputs;
    // Empty when the log was read; otherwise what is wrong and where, and `inputs` is empty.
    std::string error;
    bool Ok() const { return error.empty(); }
};

std::string FormatInputLog(const std::vector<RecordedInput>& inputs);
InputLogReadResult ParseInputLog(std::string_view text);

// Reads only a regular file of at most MaxInputLogBytes; the error names the file and the limit.
InputLogReadResult LoadInputLog(const std::filesystem::path& path);
// Writes the whole log; returns the error, empty on success.
std::string SaveInputLog(const std::filesystem::path& path, const std::vector<RecordedInput>& inputs);

}  // namespace Velmo::Engine
