#pragma once

#include <QColor>

namespace tarnwell {

// One border line; a width of 0 draws nothing.
struct BorderSide {
    QColor color;
    double width = 0;

    static BorderSide none() { return BorderSide{Qt::transparent, 0}; }
    bool operator==(const BorderSide&) const = default;
};

}  // namespace tarnwell
