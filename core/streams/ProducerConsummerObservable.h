// A queue that publishes its whole list after every change: Add appends an item (a duplicate is
// refused with a warning) and Consume removes one. Items stay in arrival order; equality is the
// item type's ==. What is emitted is the live list: read it during the notification, do not
// keep or change it. A subscriber gets nothing until the next change.
// The warning writes the item with Rx::ToText (its ToString, else its fmt formatter).
#pragma once

#include "core/rx/diagnostics/ToText.h"
#include "core/rx/diagnostics/TypeName.h"
#include "core/streams/IProducerConsummerObservable.h"
#include "core/streams/SubjectStream.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IProducerConsummerObservable<T>>
class ProducerConsummerObservable : public SubjectStream<std::vector<T>, Interface> {
    static_assert(std::is_base_of_v<IProducerConsummerObservable<T>, Interface>,
                  "the interface must be a producer-consumer queue of T");

public:
    void Add(const T& data) override {
        if (std::find(_datas.begin(), _datas.end(), data) != _datas.end()) {
            Engine::Log::Warning("data {0} already in queue {1}", ToText(data), TypeNameOf(*this));
            return;
        }
        _datas.push_back(data);
        this->OnNext(_datas);
    }

    bool Consume(const T& data) override {
        const auto found = std::find(_datas.begin(), _datas.end(), data);
        if (found == _datas.end()) return false;
        _datas.erase(found);
        this->OnNext(_datas);
        return true;
    }

protected:
    std::vector<T> _datas;
};

}  // namespace Velmo::Common::Rx
