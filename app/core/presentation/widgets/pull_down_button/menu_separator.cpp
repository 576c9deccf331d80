/*
 * Puts separators between entries and builds each as a widget of no thickness that carries its
 * colour in a dynamic property. That property is also the mark by which isSeparator() tells these
 * widgets from other rows, so build() has to set it for the line to be painted.
 */
#include "menu_separator.h"

#include <QVariant>
#include <QWidget>

#include "pull_down_menu_divider_theme.h"

namespace tarnwell {

namespace {

const char* const kDividerColor = "tarnwellDividerColor";

}  // namespace

QWidget* MenuSeparator::build(QWidget* parent) const {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("menuSeparator"));
    // The list paints the hairline over the boundary; the view only marks where it goes.
    if (axis == Axis::horizontal) {
        line->setFixedHeight(0);
    } else {
        line->setFixedWidth(0);
    }
    const QColor color = *PullDownMenuDividerTheme::resolve(MenuContext::of(parent)).dividerColor;
    line->setProperty(kDividerColor, color);
    return line;
}

std::vector<PullDownMenuEntry> MenuSeparators::wrapVerticalList(
    std::vector<PullDownMenuEntry> entries) {
    if (entries.size() < 2) {
        return entries;
    }
    std::vector<PullDownMenuEntry> wrapped;
    // Three entries need two separators, 3 * 2 - 1 = 5 places. The early return keeps an empty
    // list away from this unsigned sum, which would wrap.
    wrapped.reserve(entries.size() * 2 - 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        wrapped.push_back(std::move(entries[i]));
        if (i + 1 < entries.size()) {
            wrapped.push_back(MenuSeparator{});
        }
    }
    return wrapped;
}

QColor MenuSeparators::colorOf(const QWidget* separator) {
    return separator->property(kDividerColor).value<QColor>();
}

bool MenuSeparators::isSeparator(const QWidget* view) {
    return view->property(kDividerColor).isValid();
}

}  // namespace tarnwell
