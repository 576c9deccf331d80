/*
 * Builds a word-wrapping label whose font is the widget's own, enlarged and made semi-bold.
 */
#include "quillmere/src/reusable_widgets/dialog_title_label.h"

namespace quillmere {

namespace {

constexpr qreal kTitleScale = 1.3;

}  // namespace

DialogTitleLabel::DialogTitleLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
    QFont titleFont = font();
    // A font sized in points reports a pixel size of -1, so the unit in use is scaled: 10 points
    // become 13.
    if (titleFont.pixelSize() > 0) {
        titleFont.setPixelSize(qRound(titleFont.pixelSize() * kTitleScale));
    } else {
        titleFont.setPointSizeF(titleFont.pointSizeF() * kTitleScale);
    }
    titleFont.setWeight(QFont::DemiBold);
    setFont(titleFont);
}

}  // namespace quillmere
