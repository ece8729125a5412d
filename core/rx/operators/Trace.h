// Trace: a diagnostic tap for development builds. Logs, with its label, each subscription,
// value, error, completion and disposal of the stream through the engine log, and passes
// everything through unchanged. In release builds it is not there at all (the source itself).
// Lines: "[label] OnSubscribe", "[label] OnNext(value)", "[label] OnError(message)",
// "[label] OnCompleted()", "[label] OnDispose". Values are written with ToText.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/diagnostics/ToText.h"
#include "core/rx/observable/Pipe.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename T>
class TraceSink final : public Sink<T>, public IObserver<T> {
public:
    TraceSink(Observer<T> downstream, std::shared_ptr<const std::string> label)
        : Sink<T>(std::move(downstream)), _label(std::move(label)) {}

    void OnNext(const T& value) override {
        if (this->Ended()) return;
        Engine::Log::Info("[{}] OnNext({})", *_label, ToText(value));
        this->ForwardNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (this->Ended()) return;
        Engine::Log::Info("[{}] OnError({})", *_label, ErrorText(error));
        _ending = true;
        this->ForwardError(error);
    }
    void OnCompleted() override {
        if (this->Ended()) return;
        Engine::Log::Info("[{}] OnCompleted()", *_label);
        _ending = true;
        this->ForwardCompleted();
    }
    void Dispose() override {
        if (!this->Ended() && !_ending) Engine::Log::Info("[{}] OnDispose", *_label);
        Sink<T>::Dispose();
    }

private:
    std::shared_ptr<const std::string> _label;
    bool _ending = false;
};

}  // namespace detail

inline auto Trace(std::string label) {
    return detail::MakeOperator(
        [label = std::make_shared<const std::string>(std::move(label))](const auto& source) {
            using T = typename std::decay_t<decltype(source)>::ValueType;
            if constexpr (!Engine::IsDevelopmentBuild()) {
                return source;
            } else {
                return Observable<T>::Make([source, label](Observer<T> observer) {
                    Engine::Log::Info("[{}] OnSubscribe", *label);
                    return detail::SubscribeSink<detail::TraceSink<T>>(source, std::move(observer), label);
                });
            }
        });
}

}  // namespace Velmo::Common::Rx
