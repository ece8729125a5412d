// The receiving end of a stream: any number of values, then at most one completion or error.
#pragma once

#include <exception>

namespace Velmo::Common::Rx {

template <typename T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

}  // namespace Velmo::Common::Rx
