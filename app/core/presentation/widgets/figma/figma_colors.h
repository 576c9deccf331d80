#pragma once

#include <QColor>

namespace tarnwell {

// The colours of the panel headers.
struct FigmaColors {
    static inline const QColor kAccent = QColor(0x78, 0x27, 0xFF);
    static inline const QColor kInactive = QColor(0xB6, 0xB6, 0xB6);
    static inline const QColor kValueText = QColor(0x0A, 0x18, 0x39);
};

}  // namespace tarnwell
