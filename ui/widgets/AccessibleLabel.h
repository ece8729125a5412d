// What a screen reader says for a control whose face is an icon: the term of its text. Controls
// with a caption are read by their caption and need none.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace Velmo::ViewManager {

class AccessibleLabel final : public Engine::Component {
public:
    explicit AccessibleLabel(std::string term) : _term(std::move(term)) {}
    const std::string& Term() const { return _term; }

private:
    std::string _term;
};

}  // namespace Velmo::ViewManager
