#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

class AlertMessageDialog;

// Short messages for the user in a small dialog.
class AlertHelper {
public:
    // Shows the message dialog over the screen that holds the context and returns at once; the
    // dialog stays until its cross, "OK" or a tap beside it closes it. Null without a context.
    static AlertMessageDialog* showAlert(QWidget* context, const QString& message);
};

}  // namespace tarnwell
