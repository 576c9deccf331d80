/*
 * Joins a row of icon choices to a list of numeric pen widths by index. The base pill reports a
 * chosen index, which is turned into a width for the setter, and setCurrent goes the other way.
 */
#include "quillmere/src/custom_widgets/media/stroke_width_selector.h"

#include <QPainter>
#include <algorithm>

#include "quillmere/src/global/icon_manager.h"

namespace quillmere {

namespace {

std::vector<PenChoicePill::PaintChoice> penSizeIcons() {
    // The order must match kWidths, since only the index links an icon to its width.
    const std::array<SvgIcon, 5> icons = {IconManager::getPenSize1(PenChoicePill::kMark),
                                          IconManager::getPenSize2(PenChoicePill::kMark),
                                          IconManager::getPenSize3(PenChoicePill::kMark),
                                          IconManager::getPenSize4(PenChoicePill::kMark),
                                          IconManager::getPenSize5(PenChoicePill::kMark)};
    std::vector<PenChoicePill::PaintChoice> choices;
    for (const SvgIcon& icon : icons) {
        choices.push_back(
            [icon](QPainter& painter, const QRectF& mark) { icon.paint(painter, mark); });
    }
    return choices;
}

}  // namespace

StrokeWidthSelector::StrokeWidthSelector(double current, std::function<void(double)> setter,
                                         QWidget* parent)
    : PenChoicePill(penSizeIcons(), parent) {
    setObjectName(QStringLiteral("strokeWidthSelector"));
    setCurrent(current);
    connect(this, &PenChoicePill::chosen, this, [setter = std::move(setter)](int index) {
        // The setter is called without a check, so it must not be empty.
        setter(kWidths[static_cast<std::size_t>(index)]);
    });
}

void StrokeWidthSelector::setCurrent(double width) {
    const auto found = std::find(kWidths.begin(), kWidths.end(), width);
    // The match is exact: 5 selects index 2, while 4 is not in the list and gives -1.
    setSelectedIndex(found == kWidths.end() ? -1 : static_cast<int>(found - kWidths.begin()));
}

}  // namespace quillmere
