#include "check_app_initial_data_sync.h"

#include <QLabel>
#include <QVBoxLayout>
#include <exception>

#include "check_registration_texts.h"
#include "core/error/exception.h"
#include "core/presentation/theme/text_role.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/home/presentation/home_navigation.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"

namespace tarnwell {

namespace {

std::optional<qint64> storedId(const QString& key) {
    const SharedPreferences& store = SharedPreferences::instance();
    if (!store.isLoaded()) {
        return std::nullopt;
    }
    const std::optional<double> value = store.getDouble(key);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<qint64>(*value);
}

}  // namespace

CheckAppInitialDataSync::CheckAppInitialDataSync(std::shared_ptr<IsDataSynced> isDataSynced,
                                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CheckAppInitialDataSync"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Nothing while the answer is awaited.
    replaceWith(new QWidget(this));
    const std::optional<UserQueryParams> params = storedParams();
    if (!params) {
        showError(QStringLiteral("no registration context is stored"));
        return;
    }
    runDetached(ask(QPointer(this), std::move(isDataSynced), *params));
}

std::optional<UserQueryParams> CheckAppInitialDataSync::storedParams() {
    const std::optional<qint64> erpInstanceId = storedId(RegistrationLocalStorage::kErpInstanceId);
    const std::optional<qint64> userId = storedId(RegistrationLocalStorage::kUserId);
    if (!erpInstanceId || !userId) {
        return std::nullopt;
    }
    return UserQueryParams{*erpInstanceId, *userId};
}

QCoro::Task<void> CheckAppInitialDataSync::ask(QPointer<CheckAppInitialDataSync> view,
                                               std::shared_ptr<IsDataSynced> isDataSynced,
                                               UserQueryParams params) {
    std::optional<bool> synced;
    std::optional<QString> error;
    try {
        // No failure function: a failure result is reported and thrown, and shown as an error.
        FailureFunction noFailureFunction;
        QCoro::Task<std::optional<bool>> query =
            isDataSynced->getOptionalParsedResult(params, std::move(noFailureFunction));
        synced = co_await std::move(query);
    } catch (const std::exception& failure) {
        error = exceptionText(failure);
    }
    if (!view) {
        co_return;
    }
    if (error) {
        view->showError(*error);
    } else {
        view->showAnswer(synced);
    }
}

void CheckAppInitialDataSync::showAnswer(std::optional<bool> synced) {
    if (synced.value_or(false)) {
        replaceWith(new HomeNavigation({}, this));
    } else {
        replaceWith(new DeviceOnboardingDataSynchronisation(this));
    }
}

void CheckAppInitialDataSync::showError(const QString& text) {
    auto* label = new QLabel(CheckRegistrationTexts::kError + text, this);
    label->setObjectName(QStringLiteral("dataSyncCheckError"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    setTextRole(label, TextRole::bodyLarge);
    replaceWith(label);
}

void CheckAppInitialDataSync::replaceWith(QWidget* next) {
    if (current_) {
        layout()->removeWidget(current_);
        current_->hide();
        current_->deleteLater();
    }
    current_ = next;
    layout()->addWidget(current_);
}

}  // namespace tarnwell
