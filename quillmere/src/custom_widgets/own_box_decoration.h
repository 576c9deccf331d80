#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/custom_widgets/input_decoration.h"

namespace quillmere {

// A question's decoration around a control that draws its own box: no border, no padding, and
// the error text given.
inline InputDecoration ownBoxDecoration(const std::optional<InputDecoration>& declared,
                                        std::optional<QString> shownError) {
    InputDecoration shown = declared.value_or(InputDecoration());
    shown.contentPadding = QMargins();
    shown.border = InputDecoration::Border::none;
    shown.errorText = std::move(shownError);
    return shown;
}

}  // namespace quillmere
