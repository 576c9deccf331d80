/*
 * Runs the registration check as a chain of coroutines and reports each step as a state.
 * checkUserRegistration announces the check and awaits the lookup, actOn sorts the answer, and
 * restoreContext loads the context of a known user. The chain ends in the checked state or the
 * failure state, and restoreContext reports success only after the restore has worked.
 */
#include "check_registration_cubit.h"

#include <exception>

#include "core/error/exception.h"
#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

CheckRegistrationCubit::CheckRegistrationCubit(
    std::shared_ptr<IAnalyticsService> analytics,
    std::shared_ptr<IsUserRegistered> isUserRegistered,
    std::shared_ptr<InitRegistrationLocalStorage> initRegistrationLocalStorage)
    : StateHolder<CheckRegistrationState>(CheckRegistrationInitialState{}),
      analytics_(std::move(analytics)),
      isUserRegistered_(std::move(isUserRegistered)),
      initRegistrationLocalStorage_(std::move(initRegistrationLocalStorage)) {
}

QCoro::Task<void> CheckRegistrationCubit::checkUserRegistration(QString oid, QString name) {
    // The state takes the name first, the reverse of this method's parameters; both are QString,
    // so a swap would still compile.
    emitState(CheckRegistrationCheckingState{name, oid});
    // Copies the oid, which is still needed for actOn below.
    UniqueUsernameParam param{oid};
    Either<AnyFailure, bool> registered = co_await isUserRegistered_->call(std::move(param));
    runDetached(actOn(std::move(registered), std::move(oid), std::move(name)));
}

void CheckRegistrationCubit::resetInitialState() {
    emitState(CheckRegistrationInitialState{});
}

QCoro::Task<void> CheckRegistrationCubit::actOn(Either<AnyFailure, bool> registered, QString oid,
                                                QString name) {
    if (registered.isLeft()) {
        const QString message = registered.left().message();
        // Logged for a failed lookup only; a failed restore ends in the same state without this
        // event.
        QString event = kOidNotFoundEvent;
        Json noParameters = Json::object();
        co_await analytics_->logEvent(std::move(event), std::move(noParameters));
        emitState(CheckRegistrationOidErrorOidDBQueryException{message});
        co_return;
    }
    // An unknown user is a finished check, not a failure, and there is no context to restore.
    if (!registered.right()) {
        emitState(CheckRegistrationCheckedState{false});
        co_return;
    }
    co_await restoreContext(std::move(oid), std::move(name));
}

QCoro::Task<void> CheckRegistrationCubit::restoreContext(QString oid, QString name) {
    // A known user without a usable registration would otherwise wait on the checking page for
    // ever; the failure page at least says why.
    std::optional<QString> failure;
    try {
        User user(std::nullopt, std::move(oid), std::move(name));
        // What goes wrong is mostly thrown; a failure result is no restored context either.
        Either<AnyFailure, Unit> restored =
            co_await initRegistrationLocalStorage_->call(std::move(user));
        if (restored.isLeft()) {
            failure = restored.left().message();
        }
    } catch (const std::exception& error) {
        failure = exceptionText(error);
    }
    // Emitted after the try block, so that an exception from a listener is not mistaken for a
    // failed restore.
    if (failure) {
        emitState(CheckRegistrationOidErrorOidDBQueryException{*failure});
        co_return;
    }
    emitState(CheckRegistrationCheckedState{true});
}

}  // namespace tarnwell
