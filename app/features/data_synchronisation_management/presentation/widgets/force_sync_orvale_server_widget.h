#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/presentation/widgets/dialogs/alert_dialog.h"

namespace tarnwell {

class FigmaRoundButtonLarge;

// The test builds' button that asks the organisation's server to synchronise at once, behind a
// password that the device checks. The password field's text stays while the button lives, so
// an earlier attempt is still in the field when the dialog opens again. The server's answer is
// not examined: once the request has ended the confirmation follows, unless the password
// dialog was closed meanwhile.
class ForceSyncOrvaleServerWidget : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Sync Orvale Server");
    static inline const QString kPasswordHint =
        QStringLiteral("Enter the password to sync the server");
    static inline const QString kCancel = QStringLiteral("Cancel");
    static inline const QString kSync = QStringLiteral("Sync");
    static inline const QString kConfirmation = QStringLiteral("Sync request sent to the server.");
    static inline const QString kOk = QStringLiteral("Ok");
    static inline const QString kForceSyncPath = QStringLiteral("force-sync");

    explicit ForceSyncOrvaleServerWidget(QWidget* parent = nullptr);

    FigmaRoundButtonLarge* button() const { return button_; }
    // The password dialog while it is open, else nothing.
    AlertDialog* passwordDialog() const { return passwordDialog_; }

signals:
    // A force-sync request has ended, whatever its outcome, and the dialogs are as it left them.
    void forceSyncEnded();

private:
    void openPasswordDialog();
    void sync(AlertDialog* dialog, QWidget* syncAction);
    void finishSync(const QPointer<AlertDialog>& dialog);
    void openConfirmation();
    // Sends the request through the locator's client; never throws.
    [[nodiscard]] static QCoro::Task<void> sendForceSync();

    FigmaRoundButtonLarge* button_;
    QString passwordText_;
    QPointer<AlertDialog> passwordDialog_;
};

}  // namespace tarnwell
