#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

class AlertOverlay;

// The alerts that features raise.
class PromptDialog {
public:
    static inline const QString kErrorTitle = QStringLiteral("Error");
    static inline const QString kOk = QStringLiteral("OK");

    // Opens the alert "Error" with the message over the context's window and returns at once;
    // "OK" or a tap beside the alert closes it, and nothing follows.
    static AlertOverlay* errorDialog(QWidget* context, const QString& message);
};

}  // namespace tarnwell
