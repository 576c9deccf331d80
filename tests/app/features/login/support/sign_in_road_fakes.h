#pragma once

#include <QCoroTask>
#include <QCoroTimer>
#include <optional>
#include <vector>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/error/failures.h"
#include "core/utils/service_locator.h"
#include "features/authentication/features/check_registration/domain/user_query_params.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/erp_instance/domain/entities/erp_instance.h"
#include "features/erp_instance/presentation/i_user_registration_starter.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"
#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_operations.h"

namespace tarnwell::testing {

// The first-run screen's state holder and a synchronisation that is never pressed, so that the
// screen can be shown without the services a run reaches.
inline void registerIdleFirstRunSynchronisation() {
    sl().registerFactory<OnboardingDataSynchronisationCubit>(
        [] { return std::make_shared<OnboardingDataSynchronisationCubit>(); });
    sl().registerFactory<OnboardingDataSynchronisationOperations>(
        [] { return std::make_shared<OnboardingDataSynchronisationOperations>(); });
}

// A sign-in state holder whose state a test sets, and which keeps the events it is sent.
class FakeAuthenticationStateHolder final : public AuthenticationStateHolder {
public:
    FakeAuthenticationStateHolder() : AuthenticationStateHolder(AuthenticationState{}) {}

    void set(AuthenticationState state) { emitState(std::move(state)); }
    void signInAs(const QString& oid, const QString& name) {
        AuthenticationState state;
        state.status = AuthenticationStatus::authenticated;
        state.user = User(std::nullopt, oid, name);
        set(state);
    }
    static AuthenticationState withStatus(AuthenticationStatus status) {
        AuthenticationState state;
        state.status = status;
        return state;
    }

    std::vector<AuthenticationEvent> events;

protected:
    [[nodiscard]] QCoro::Task<void> onEvent(AuthenticationEvent event) override {
        events.push_back(event);
        co_return;
    }
};

// A use case that answers from a list of prepared results, or holds its answer until released.
template <typename T, typename Params>
class FakeUseCase final : public UseCase<T, Params> {
public:
    using Result = typename UseCase<T, Params>::Result;

    explicit FakeUseCase(Result answer) : answer_(std::move(answer)) {}

    [[nodiscard]] QCoro::Task<Result> call(Params params) override {
        calls.push_back(params);
        if (throwing) {
            throw Exception(*throwing);
        }
        if (held) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            while (held) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            }
        }
        Result answer = answer_;
        co_return answer;
    }

    void answer(Result next) { answer_ = std::move(next); }

    std::vector<Params> calls;
    // While set, calls wait.
    bool held = false;
    std::optional<QString> throwing;

private:
    Result answer_;
};

// Keeps the registrations the picker starts; each waits while `held` is set.
class FakeRegistrationStarter final : public IUserRegistrationStarter {
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> registerUser(
        RegistrationApiParams params) override {
        started.push_back(params);
        while (held) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        ++finished;
        std::optional<QString> outcome = failure;
        co_return outcome;
    }

    std::vector<RegistrationApiParams> started;
    int finished = 0;
    bool held = false;
    // The failure the registrations end with; none registers.
    std::optional<QString> failure;
};

inline ErpInstance instance(const QString& tenant, const QString& code) {
    return ErpInstance(std::nullopt, std::nullopt, code, code, tenant);
}

}  // namespace tarnwell::testing
