#pragma once

#include <QColor>

#include "core/presentation/widgets/figma/figma_colors.h"

namespace tarnwell {

// The colours of the synchronisation screens.
struct DataSynchronisationColours {
    static inline const QColor& kPurple = FigmaColors::kAccent;
    // A run under way.
    static inline const QColor kDarkPurple = QColor(0x60, 0x1F, 0xCC);
    static inline const QColor& kGrey = FigmaColors::kInactive;
    static inline const QColor kTeal = QColor(0x00, 0x96, 0x88);
    static inline const QColor& kRed = FigmaColors::kFlagged;
    static inline const QColor kTrack = QColor(0xE6, 0xE6, 0xE6);
    // The secondary buttons' ground.
    static inline const QColor kLightGrey = QColor(0xF0, 0xEC, 0xF7);
};

}  // namespace tarnwell
