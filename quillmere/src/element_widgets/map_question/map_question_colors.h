#pragma once

#include <QColor>

namespace quillmere {

struct EngineTheme;

// The map question's three process-wide colours, set from the theme on every build of a map
// question and read by whatever makes a shape or marker view of drawn geometry (the question's
// preview, the capture screen, the geometry editor, the app's pin-location map) at that moment.
// They keep the values of the last map question built.
class MapQuestionColors {
public:
    static inline const QColor kInitialBorderColor = QColor(188, 147, 255, qRound(0.5 * 255));
    static inline const QColor kInitialFirstPointColor = QColor(0x78, 0x27, 0xFF);
    static inline const QColor kInitialPointColor = QColor(60, 20, 128, qRound(0.5 * 255));

    static QColor borderColor();
    static QColor firstPointColor();
    static QColor pointColor();

    // The focused input border when the theme has one (else unchanged), the primary and the dark
    // primary colour.
    static void setFromTheme(const EngineTheme& theme);
    // Back to the initial values, for tests.
    static void reset();
};

}  // namespace quillmere
