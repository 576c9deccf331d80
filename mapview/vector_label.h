#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace tarnwell::mapview {

// A label or icon a vector tile wants shown, placed later in screen space over all tiles.
struct VectorLabel {
    QString text;
    QFont font;
    QColor color;
    QColor haloColor;
    double haloWidth = 0.0;
    QImage icon;  // null when it has none; its device pixel ratio sets its size
    double iconSize = 1.0;
    // Where it stands, in normalised Web-Mercator coordinates (the world as the unit square).
    QPointF anchor;
    // Along a line: the line's direction there in the unrotated world, in degrees.
    bool alongLine = false;
    double angle = 0.0;
    // Labels of layers later in the style are placed first.
    int priority = 0;
};

}  // namespace tarnwell::mapview
