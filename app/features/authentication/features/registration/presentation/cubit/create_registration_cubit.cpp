/*
 * Turns a run of the registration use case into states that screens can follow. registerUser emits
 * RegisteringState, awaits the use case and ends in registered or failed, while listen passes each
 * change on as an Outcome made by outcomeOf. The shared instance is found through the
 * application's top-level providers.
 */
#include "create_registration_cubit.h"

#include <exception>

#include "core/error/exception.h"
#include "core/error/failures.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

namespace {

// An own exception gives its message, or toString when that is empty; others give what(), read as
// UTF-8.
QString textOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        return own->message().isEmpty() ? own->toString() : own->message();
    }
    return QString::fromUtf8(error.what());
}

}  // namespace

QCoro::Task<void> CreateRegistrationCubit::registerUser(RegistrationApiParams params) {
    emitState(RegisteringState{});
    // Filled by the try block or by the handler, so the dereferences below find a value.
    std::optional<CreateUserRegistrationUseCase::Result> result;
    try {
        result = co_await createRegistration_->call(std::move(params));
    } catch (const std::exception& error) {
        // The automatic registration is not awaited, so nothing may leave this task; and the
        // screen waits for an outcome, so the error becomes one.
        CrashReporter::recordException(error, QStringLiteral("Registration ended with an error"));
        result = Left(DBFailure(textOf(error)));
    }
    if (result->isLeft()) {
        emitState(RegistrationFailedState{result->left().message()});
    } else {
        emitState(RegisteredState{});
    }
}

IRegistrationStateSource::Outcome CreateRegistrationCubit::outcomeOf(
    const CreateRegistrationState& state) {
    if (std::holds_alternative<RegisteredState>(state)) {
        return {Kind::registered, {}};
    }
    if (const auto* failed = std::get_if<RegistrationFailedState>(&state)) {
        return {Kind::failed, failed->message};
    }
    // The initial and the registering state both land here, with no message.
    return {Kind::other, {}};
}

std::shared_ptr<CreateRegistrationCubit> CreateRegistrationCubit::of(const QWidget* view) {
    return of(TopLevelBlocs::of(view));
}

std::shared_ptr<CreateRegistrationCubit> CreateRegistrationCubit::of(TopLevelBlocs* blocs) {
    if (blocs == nullptr || !blocs->has<IRegistrationStateSource>()) {
        return nullptr;
    }
    // Also null when the source held there is of another class.
    return std::dynamic_pointer_cast<CreateRegistrationCubit>(
        blocs->get<IRegistrationStateSource>());
}

QMetaObject::Connection CreateRegistrationCubit::listen(
    QObject* receiver, std::function<void(const Outcome&)> listener) {
    // With receiver as the context, Qt drops the connection when it is destroyed. The lambda reads
    // the state current at delivery.
    return QObject::connect(
        this, &StateHolderBase::stateChanged, receiver,
        [this, listener = std::move(listener)] { listener(outcomeOf(state())); });
}

}  // namespace tarnwell
