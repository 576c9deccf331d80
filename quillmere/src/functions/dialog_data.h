#pragma once

#include <vector>

#include "quillmere/src/functions/action_data.h"

namespace quillmere {

// What show_dialog reads from the store: the element definitions of the title and the content,
// and the buttons in order.
struct DialogData {
    ValueMap title;
    ValueMap content;
    std::vector<ActionData> actions;

    // Throws EvaluationError unless the value is a map of that shape.
    static DialogData fromValue(const Value& value);
    // Only the title and the content.
    ValueMap toJson() const;
};

}  // namespace quillmere
