#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

namespace tarnwell::marker_view_keys {

// The keys of the view model's marker views. A colour is its 32-bit ARGB value (alpha in the
// top byte) in unsigned decimal; the views' sizes are in no key.

// "icon-" + the lower-cased icon name + "-" + the colour: House in opaque red is
// "icon-house-4294901760".
QString iconPin(QStringView iconName, const QColor& color);
// "icon-location-" + the colour: the pin of the fallback glyph.
QString locationPin(const QColor& color);
// "image-" + the lower-cased image name + "-" + a hash of the image data in hexadecimal, so that
// two symbols that share a name but not their picture each show their own.
QString image(QStringView imageName, QStringView imageData);

}  // namespace tarnwell::marker_view_keys
