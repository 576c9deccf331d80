#pragma once

#include <QList>
#include <QStringView>

#include "features/location_feature/location/presentation/font_awesome_icon.h"

namespace tarnwell {

class IconFontFaces;

// The location icon catalogue: 27,079 entries, every icon of the icon font in each of its
// styles, in the catalogue's fixed order. Built on the UI thread at the first call from the
// process's icon faces; every later call returns the same list, which never changes.
const QList<FontAwesomeIcon>& allLocationIcons();

// The catalogue as built over the given faces: an entry whose face is not installed there, or
// whose style the build's faces do not draw, carries a placeholder glyph.
QList<FontAwesomeIcon> buildLocationIcons(const IconFontFaces& faces);

// The first entry of the catalogue whose title, lower-cased, equals `lowerCaseTitle`; null when
// none does. One hash look-up.
const FontAwesomeIcon* locationIconByLowerCaseTitle(const QString& lowerCaseTitle);

// The solid-style entry of an icon name from location data, in any case: the first entry whose
// lower-cased title is "solid" followed by the lower-cased name. Null when there is none (an
// empty, unknown or brand-only name); the callers then fall back to "solidLocationDot".
const FontAwesomeIcon* solidLocationIcon(QStringView iconName);

// The entry itself when this build's faces draw its glyph; null for none or for a placeholder,
// so that markers fall back to the location dot rather than draw a "?".
const FontAwesomeIcon* drawnLocationIcon(const FontAwesomeIcon* icon);

}  // namespace tarnwell
