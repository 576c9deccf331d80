#pragma once

#include <QSizeF>

namespace tarnwell {

// The width of a card-like modal on this screen: 24 from each side on a phone, half the screen
// on a tablet held upright and two fifths of it held sideways.
int modalDialogWidth(QSizeF screen);

}  // namespace tarnwell
