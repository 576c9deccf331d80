/*
 * Keeps the strings of the picker in one place, both those shown and the name of the logged event.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the ERP instance picker.
struct ErpInstanceListTexts {
    static inline const QString kTitle = QStringLiteral("Env choice");
    static inline const QString kSubtitle =
        QStringLiteral("Choose which environment you wish to connect to:");
    static inline const QString kNext = QStringLiteral("Next");
    static inline const QString kWaiting = QStringLiteral("Getting erp instance data...");
    // A prefix: the trailing space parts it from the message, as in "Error timeout".
    static inline const QString kError = QStringLiteral("Error ");
    static inline const QString kErrorEvent = QStringLiteral("erp_instance_list_error");
};

}  // namespace tarnwell
