#include "force_sync_orvale_server_widget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/service_locator.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

namespace {

// The bullet that stands for each hidden character, U+2022.
constexpr int kHiddenCharacter = 0x2022;
constexpr int kHintRoom = 48;

bool isForceSyncPassword(const QString& text) {
    // Exactly: case counts and nothing is trimmed.
    return text == QString::fromUtf8(build_settings::kForceSyncPassword);
}

}  // namespace

ForceSyncOrvaleServerWidget::ForceSyncOrvaleServerWidget(QWidget* parent)
    : QWidget(parent),
      button_(new FigmaRoundButtonLarge(this, kTitle, [this] { openPasswordDialog(); },
                                        {.fontWeight = QFont::DemiBold})) {
    setObjectName(QStringLiteral("ForceSyncOrvaleServerWidget"));
    button_->setObjectName(QStringLiteral("ForceSyncOrvaleServerButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
}

void ForceSyncOrvaleServerWidget::openPasswordDialog() {
    auto* dialog = new AlertDialog(kTitle, this);
    dialog->setObjectName(QStringLiteral("ForceSyncPasswordDialog"));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("ForceSyncPasswordField"));
    field->setPlaceholderText(kPasswordHint);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(kHiddenCharacter));
    field->setText(passwordText_);
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { passwordText_ = text; });
    dialog->setContent(field);
    // Room for the whole hint in the font the theme gives the field, beside its padding.
    field->ensurePolished();
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(kPasswordHint) + kHintRoom);
    QPushButton* cancel = dialog->addAction(kCancel);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QPushButton* syncAction = dialog->addAction(kSync);
    connect(syncAction, &QPushButton::clicked, this,
            [this, dialog, syncAction] { sync(dialog, syncAction); });
    passwordDialog_ = dialog;
    dialog->open();
    field->setFocus();
}

void ForceSyncOrvaleServerWidget::sync(AlertDialog* dialog, QWidget* syncAction) {
    if (!isForceSyncPassword(passwordText_)) {
        dialog->reject();
        return;
    }
    // One request per dialog; the dialog stays as it is until the request has ended.
    syncAction->setEnabled(false);
    QPointer<AlertDialog> waiting(dialog);
    runDetached(this, sendForceSync(), [this, waiting] { finishSync(waiting); });
}

void ForceSyncOrvaleServerWidget::finishSync(const QPointer<AlertDialog>& dialog) {
    // Closed meanwhile by "Cancel" or Escape: nothing follows.
    if (!dialog.isNull() && dialog->isVisible()) {
        dialog->accept();
        openConfirmation();
    }
    emit forceSyncEnded();
}

void ForceSyncOrvaleServerWidget::openConfirmation() {
    auto* confirmation = new AlertDialog(kTitle, this);
    confirmation->setObjectName(QStringLiteral("ForceSyncConfirmationDialog"));
    confirmation->setText(kConfirmation);
    QPushButton* ok = confirmation->addAction(kOk);
    connect(ok, &QPushButton::clicked, confirmation, &QDialog::accept);
    confirmation->open();
}

QCoro::Task<void> ForceSyncOrvaleServerWidget::sendForceSync() {
    try {
        const std::shared_ptr<RestApi<Entity>> client = sl().get<RestApi<Entity>>();
        QString path = kForceSyncPath;
        const Either<ApiFailure, HttpResponse> reply = co_await client->get(std::move(path));
        // Whatever the server answered, the request has been made.
        static_cast<void>(reply);
    } catch (const std::exception& error) {
        // No token, or a reply that could not be read: the request has ended all the same.
        CrashReporter::recordException(error);
    }
}

}  // namespace tarnwell
