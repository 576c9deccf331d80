#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

// The pictures of the info panels.
struct InfoIcons {
    static inline const QString kEditPencil = QStringLiteral("assets/icons/edit_pencil_icon.svg");
    static inline const QString kAttachment = QStringLiteral("assets/icons/attach_icon.svg");
    static inline const QString kHealthAndSafety =
        QStringLiteral("assets/icons/health_and_safety_icon.svg");

    // An application picture of an asset key, square.
    static QWidget* picture(const QString& assetKey, int size);
    // The Material "edit" symbol in the accent colour.
    static QWidget* edit(int size);
    // The file of the toggle arrow of an expandable box: down while collapsed, up while expanded.
    static QString expandArrowFile(bool expanded);
};

}  // namespace tarnwell
