#pragma once

#include <QColor>
#include <variant>
#include <vector>

#include "pull_down_menu_item.h"

class QWidget;

namespace tarnwell {

// A hairline between entries; it takes no room of its own.
struct MenuSeparator {
    enum class Axis { horizontal, vertical };
    Axis axis = Axis::horizontal;

    QWidget* build(QWidget* parent) const;
    bool operator==(const MenuSeparator&) const = default;
};

using PullDownMenuEntry = std::variant<PullDownMenuItem, MenuSeparator>;

// Helpers of the entry list.
class MenuSeparators {
public:
    // A horizontal separator after every entry but the last; fewer than two stay as they are.
    static std::vector<PullDownMenuEntry> wrapVerticalList(std::vector<PullDownMenuEntry> entries);
    // The hairline's colour, kept on the view that build() made.
    static QColor colorOf(const QWidget* separator);
    static bool isSeparator(const QWidget* view);
};

}  // namespace tarnwell
