#pragma once

#include "quillmere/src/core/value.h"

namespace quillmere {

// One button of a dialog that show_dialog opens: the element definition of its label, and the
// callable it runs when pressed.
struct ActionData {
    ValueMap title;
    Value onPressed;

    // Throws EvaluationError unless the title is a map and onPressed a callable.
    static ActionData fromMap(const ValueMap& map);
    ValueMap toJson() const;
};

}  // namespace quillmere
