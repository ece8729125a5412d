// Test objects that record their lifecycle, so tests can read the order the container drove them in.
#pragma once

#include "core/di/Container.h"

#include <string>
#include <vector>

namespace DiTest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Recorder : public di::IInitializable, public di::IDisposable {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) { Events().push_back("new " + _name); }
    void Initialize() override { Events().push_back("initialize " + _name); }
    void Dispose() override { Events().push_back("dispose " + _name); }

protected:
    void Record(const std::string& what) const { Events().push_back(what + " " + _name); }

private:
    std::string _name;
};

struct IStream {
    virtual ~IStream() = default;
    virtual int Value() const = 0;
};

struct IOtherStream {
    virtual ~IOtherStream() = default;
};

// Two interfaces plus the lifecycle ones; the first base is not an interface, so casts must adjust.
class Stream final : public Recorder, public IStream, public IOtherStream {
public:
    using Interfaces = di::Interfaces<IStream, IOtherStream>;
    Stream() : Recorder("Stream") {}
    int Value() const override { return 7; }
};

class Consumer final : public Recorder {
public:
    Consumer() : Recorder("Consumer") {}
    void Init(IStream& stream) {
        Record("init");
        received = &stream;
    }
    IStream* received = nullptr;
};

}  // namespace DiTest
