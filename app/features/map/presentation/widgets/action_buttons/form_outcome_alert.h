#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

class AlertOverlay;

// The alerts that answer the completion and uncompletion of a job's forms: a title, a message
// and "OK", the default action; a tap beside one closes it too.
class FormOutcomeAlert {
public:
    static inline const QString kOk = QStringLiteral("OK");
    static inline const QString kCompletedTitle = QStringLiteral("Completed");
    static inline const QString kCompletedMessage =
        QStringLiteral("The job will be uploaded when you do your next sync.");
    static inline const QString kMissedTitle = QStringLiteral("You missed something!");
    static inline const QString kMissedMessage =
        QStringLiteral("Please review the errors on the form.");
    static inline const QString kUncompleteFailedTitle = QStringLiteral("Uncomplete form failed");

    static AlertOverlay* completeFormSuccess(QWidget* context);
    static AlertOverlay* completeFormFailure(QWidget* context);
    // The failure's own text, as plain text.
    static AlertOverlay* uncompleteFormFailure(QWidget* context, const QString& message);
};

}  // namespace tarnwell
