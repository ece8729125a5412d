// The system clipboard, for handing a level code to another program and taking one back.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Platform {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
};

// The clipboard of a run without a window: it lives as long as the run.
class MemoryClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override { _text = text; }
    std::string Text() const override { return _text; }

private:
    std::string _text;
};

}  // namespace Velmo::Platform
