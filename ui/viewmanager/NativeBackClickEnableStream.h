// Whether the device back key is honoured: true from the container's initialisation on, then
// whatever it is told; each subscriber gets the latest value first.
#pragma once

#include "core/di/Interfaces.h"
#include "core/di/Lifecycle.h"
#include "core/rx/subjects/ReplaySubject.h"
#include "ui/viewmanager/INativeBackClickEnableStream.h"

namespace Velmo::Android {

class NativeBackClickEnableStream final : public INativeBackClickEnableStream,
                                          public Common::DI::IInitializable {
public:
    using Interfaces = Common::DI::Interfaces<INativeBackClickEnableStream>;

    void Initialize() override { _subject.OnNext(true); }

    Common::Rx::Disposable Subscribe(Common::Rx::Observer<bool> observer) override {
        return _subject.Subscribe(std::move(observer));
    }
    void OnNext(const bool& value) override { _subject.OnNext(value); }
    void OnError(std::exception_ptr error) override { _subject.OnError(error); }
    void OnCompleted() override { _subject.OnCompleted(); }

private:
    Common::Rx::ReplaySubject<bool> _subject{1};
};

}  // namespace Velmo::Android
