#pragma once

#include <QColor>
#include <QString>

class QPushButton;

namespace tarnwell {

// The look both "Add" buttons of the add-part dialog share; only the background differs.
class AddPartButtonStyle {
public:
    static inline const QString kAdd = QStringLiteral("Add");
    static inline const QColor kInactiveBackground = QColor(0xB6, 0xB6, 0xB6);

    static void apply(QPushButton* button, const QColor& background);
};

}  // namespace tarnwell
