#pragma once

#include <QColor>

class QPushButton;

namespace tarnwell {

// The rounded buttons along the bottom of a card-like modal.
class ModalButtonStyle {
public:
    // White text on the colour; the caller sets the cursor, as an inactive one has none.
    static void filled(QPushButton* button, const QColor& background);
    // The brand colour's text and border on white.
    static void outlined(QPushButton* button);
};

}  // namespace tarnwell
