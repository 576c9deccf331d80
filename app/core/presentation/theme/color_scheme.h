/*
 * Holds plain colour values with no defaults: a role left unassigned is an invalid QColor, so
 * whoever builds a scheme must set each role.
 */
#pragma once

#include <QColor>

namespace tarnwell {

// The colour roles of a theme.
struct ColorScheme {
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onTertiary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor surfaceContainer;
    QColor background;
    QColor shadow;
    QColor outline;
    QColor outlineVariant;
};

}  // namespace tarnwell
