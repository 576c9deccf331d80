#pragma once

#include "quillmere/src/registry/value_listener.h"

namespace quillmere {

// Reads and hears the completion flag "Form~!Completed".
class FormCompletedListener final : public ValueListener<bool> {
public:
    explicit FormCompletedListener(OvJsonWidgetRegistry& registry);

    // Only the boolean true counts.
    bool isComplete() const;
};

}  // namespace quillmere
