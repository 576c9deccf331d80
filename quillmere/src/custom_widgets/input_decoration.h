#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"
#include "quillmere/src/font/text_style.h"

namespace quillmere {

// How an input is dressed: label, hint, help and error lines, fill, inner spacing and border.
struct InputDecoration {
    enum class Border { outline, underline, none };

    std::optional<QString> labelText;
    std::optional<QString> hintText;
    std::optional<QString> helperText;
    std::optional<QString> errorText;
    bool filled = false;
    std::optional<QColor> fillColor;
    std::optional<QMargins> contentPadding;
    Border border = Border::underline;
    // The label stays above the input instead of sitting inside it while empty.
    bool labelNeverFloats = false;
    std::optional<TextStyle> labelStyle;
    std::optional<TextStyle> hintStyle;

    // Reads labelText, hintText, helperText (texts), filled (bool), fillColor (a colour name
    // such as "#RRGGBB" or "#AARRGGBB", or a whole number 0xAARRGGBB), contentPadding (one
    // number, a list of four or a map of left, top, right and bottom) and border ("outline",
    // "underline", "none", or a map whose "type" names one). Other keys, and members of the
    // wrong type, are ignored.
    static InputDecoration fromJson(const ValueMap& json);

    bool operator==(const InputDecoration&) const = default;
};

}  // namespace quillmere
