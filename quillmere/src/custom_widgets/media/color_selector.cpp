/*
 * Turns each pen colour into a paint callback for the pill and maps the chosen index back to the
 * colour. Discs and lookup use the same array, so their order agrees.
 */
#include "quillmere/src/custom_widgets/media/color_selector.h"

#include <QPainter>
#include <algorithm>

namespace quillmere {

namespace {

const QColor kColorDiscOutline(0xC8, 0xC8, 0xC8);

std::vector<PenChoicePill::PaintChoice> colourDiscs() {
    std::vector<PenChoicePill::PaintChoice> discs;
    for (const QColor& colour : ColorSelector::kColors) {
        // Only white, with lightness 255, passes the 230 limit below; the next lightest colour has
        // about 186.
        discs.push_back([colour](QPainter& painter, const QRectF& mark) {
            // A light disc keeps an outline, so it shows on the white of its selection.
            painter.setPen(colour.lightness() > 230 ? QPen(kColorDiscOutline, 1) : QPen(Qt::NoPen));
            painter.setBrush(colour);
            // The half-pixel inset keeps the one-pixel outline inside the mark.
            painter.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
        });
    }
    return discs;
}

}  // namespace

ColorSelector::ColorSelector(const QColor& current, std::function<void(const QColor&)> setter,
                             QWidget* parent)
    : PenChoicePill(colourDiscs(), parent) {
    setObjectName(QStringLiteral("colorSelector"));
    setCurrent(current);
    // Connected after the first selection, so that one cannot reach the setter.
    connect(this, &PenChoicePill::chosen, this, [setter = std::move(setter)](int index) {
        setter(kColors[static_cast<std::size_t>(index)]);
    });
}

void ColorSelector::setCurrent(const QColor& color) {
    const auto found = std::find(kColors.begin(), kColors.end(), color);
    // A colour outside the array gives -1, meaning no selection.
    setSelectedIndex(found == kColors.end() ? -1 : static_cast<int>(found - kColors.begin()));
}

}  // namespace quillmere
