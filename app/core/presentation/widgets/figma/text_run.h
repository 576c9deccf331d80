#pragma once

#include <QString>
#include <functional>

#include "core/presentation/theme/text_style.h"

namespace tarnwell {

// One styled piece of a flowing text. Without a colour in its style the run takes the view's
// text colour.
struct TextRun {
    QString text;
    TextStyle style;
    bool underline = false;
    // The glyphs are drawn this many pixels above their line; an underline stays on the line.
    int lift = 0;
    // Blank space after the run's last glyph.
    double gapAfter = 0;
    // Makes the run a link: a pointer cursor over it and this action on a tap.
    std::function<void()> onTap;
};

}  // namespace tarnwell
