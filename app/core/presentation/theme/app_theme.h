#pragma once

#include "color_swatch.h"
#include "theme_data.h"

class QWidget;

namespace tarnwell {

// The brand swatch; shade 50 is the darkest.
const ColorSwatch& color();
// The swatch as one colour, #9352FF.
const ColorSwatch& colorCustom();

// The light theme of phones, tablets in landscape and desktop windows.
const ThemeData& smallTheme();
// The same theme with larger text, for tablets in portrait.
const ThemeData& largeTheme();

// largeTheme on a tablet held in portrait, smallTheme otherwise.
const ThemeData& getAppTheme(const QWidget* context);

}  // namespace tarnwell
