/*
 * Measures the text in an almost unlimited rectangle without the wrap flag, so that only its own
 * line breaks count.
 */
#include "quillmere/src/reusable_widgets/natural_width_label.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>

namespace quillmere {

NaturalWidthLabel::NaturalWidthLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize NaturalWidthLabel::sizeHint() const {
    const QRect unwrapped = fontMetrics().boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2),
                                                       Qt::TextExpandTabs, text());
    const QMargins margins = contentsMargins();
    const int frame = 2 * (margin() + frameWidth()) + margins.left() + margins.right();
    // Never below the label's minimum; the height is then taken for this same width.
    const int width = std::max(unwrapped.width() + frame, minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

}  // namespace quillmere
