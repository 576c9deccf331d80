/*
 * Decides which page follows once a registration exists, by asking whether the stored user's data
 * is synchronised. The constructor shows a blank page, reads the two ids from the settings and
 * starts ask; its answer, a text for an error or an optional flag, goes through show to either
 * showError or showAnswer. With an id missing, the error is shown at once and no query runs.
 */
#include "check_app_initial_data_sync.h"

#include <QLabel>
#include <exception>

#include "check_registration_texts.h"
#include "core/error/exception.h"
#include "core/presentation/theme/text_role.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

namespace {

// Reads the settings directly, so it also works before RegistrationLocalStorage has opened its
// handle, where that class's accessors would throw. The number is read as a double and cut to an
// integer: 42.0 gives 42.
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
                                                 NextPages next, QWidget* parent)
    : QWidget(parent), next_(std::move(next)), pages_(this) {
    setObjectName(QStringLiteral("CheckAppInitialDataSync"));
    // Nothing while the answer is awaited.
    pages_.show(new QWidget(this));
    const std::optional<UserQueryParams> params = storedParams();
    if (!params) {
        showError(QStringLiteral("no registration context is stored"));
        return;
    }
    runDetached(this, ask(std::move(isDataSynced), *params),
                [this](const Answer& answer) { show(answer); });
}

std::optional<UserQueryParams> CheckAppInitialDataSync::storedParams() {
    const std::optional<qint64> erpInstanceId = storedId(RegistrationLocalStorage::kErpInstanceId);
    const std::optional<qint64> userId = storedId(RegistrationLocalStorage::kUserId);
    if (!erpInstanceId || !userId) {
        return std::nullopt;
    }
    return UserQueryParams{*erpInstanceId, *userId};
}

QCoro::Task<CheckAppInitialDataSync::Answer> CheckAppInitialDataSync::ask(
    std::shared_ptr<IsDataSynced> isDataSynced, UserQueryParams params) {
    Answer answer;
    // Exceptions become the text alternative of the answer, so show handles a failed query like
    // any other outcome.
    try {
        // No failure function: a failure result is reported and thrown, and shown as an error.
        FailureFunction noFailureFunction;
        QCoro::Task<std::optional<bool>> query =
            isDataSynced->getOptionalParsedResult(params, std::move(noFailureFunction));
        answer = co_await std::move(query);
    } catch (const std::exception& failure) {
        answer = exceptionText(failure);
    }
    co_return answer;
}

void CheckAppInitialDataSync::show(const Answer& answer) {
    if (const QString* error = std::get_if<QString>(&answer)) {
        showError(*error);
    } else {
        showAnswer(std::get<std::optional<bool>>(answer));
    }
}

void CheckAppInitialDataSync::showAnswer(std::optional<bool> synced) {
    // Only a definite true leads home; false and no answer both lead to the first synchronisation.
    // A page without a factory is shown blank.
    const PageFactory& factory =
        synced.value_or(false) ? next_.home : next_.firstRunSynchronisation;
    pages_.show(factory ? factory(this) : new QWidget(this));
}

void CheckAppInitialDataSync::showError(const QString& text) {
    auto* label = new QLabel(CheckRegistrationTexts::kError + text, this);
    label->setObjectName(QStringLiteral("dataSyncCheckError"));
    // Error text can contain angle brackets, which automatic format detection might render as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    setTextRole(label, TextRole::bodyLarge);
    pages_.show(label);
}

}  // namespace tarnwell
