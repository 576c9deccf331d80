#pragma once

#include "core/presentation/theme/app_fonts.h"

namespace tarnwell::testing {

// The application's faces from the built asset folder, loaded once for the test program.
inline void loadAppFontsOnce() {
    static const bool loaded = [] {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        return true;
    }();
    static_cast<void>(loaded);
}

}  // namespace tarnwell::testing
