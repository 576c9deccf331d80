#pragma once

#include <QColor>

namespace tarnwell {

// The colours of the panel headers and the info panels.
struct FigmaColors {
    static inline const QColor kAccent = QColor(0x78, 0x27, 0xFF);
    static inline const QColor kInactive = QColor(0xB6, 0xB6, 0xB6);
    static inline const QColor kValueText = QColor(0x0A, 0x18, 0x39);
    static inline const QColor kRegularText = QColor(0x3B, 0x46, 0x60);
    static inline const QColor kFlagged = QColor(0xE6, 0x00, 0x60);
    static inline const QColor kBoxBorder = QColor(0xCC, 0xD3, 0xE2);
};

}  // namespace tarnwell
