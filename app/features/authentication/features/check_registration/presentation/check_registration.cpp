/*
 * Turns the state of the shared cubit into a page and, once a check has finished, into a route. A
 * state change first redraws, then starts the check if the state is initial, then queues the move
 * for a finished one. startCheck hands the signed-in user to the cubit, whose new state comes back
 * through the same signal, so no method here waits for a result. A failed check keeps its page
 * until the state changes again.
 */
#include "check_registration.h"

#include <QDebug>
#include <QTimer>

#include "check_registration_texts.h"
#include "check_registration_waiting_page.h"
#include "checking_user_registration_screen.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/utils/detached_task.h"
#include "oid_db_query_failed_screen.h"

namespace tarnwell {

CheckRegistration::CheckRegistration(std::shared_ptr<CheckRegistrationCubit> cubit,
                                     std::shared_ptr<AuthenticationStateHolder> signIn,
                                     QWidget* parent)
    : QWidget(parent), cubit_(std::move(cubit)), signIn_(std::move(signIn)), pages_(this) {
    setObjectName(QStringLiteral("CheckRegistration"));
    // Connected before the first start, because a check started below changes the state at once
    // and the page has to follow it.
    connect(cubit_.get(), &StateHolderBase::stateChanged, this, &CheckRegistration::onStateChanged);
    render();
    startCheckIfInitial();
}

void CheckRegistration::onStateChanged() {
    render();
    startCheckIfInitial();
    if (std::holds_alternative<CheckRegistrationCheckedState>(cubit_->state())) {
        // After the current turn: a check that ends while its page is still being built (and so
        // not yet the router's current page) moves on too.
        QTimer::singleShot(0, this, &CheckRegistration::moveOn);
    }
}

void CheckRegistration::startCheckIfInitial() {
    // The checking state follows at once, so no second view starts another check.
    if (std::holds_alternative<CheckRegistrationInitialState>(cubit_->state())) {
        startCheck();
    }
}

void CheckRegistration::render() {
    const CheckRegistrationState& state = cubit_->state();
    if (std::holds_alternative<CheckRegistrationInitialState>(state)) {
        pages_.show(new CheckRegistrationWaitingPage(CheckRegistrationTexts::kWaiting, this));
    } else if (const auto* checking = std::get_if<CheckRegistrationCheckingState>(&state)) {
        pages_.show(new CheckingUserRegistrationScreen(checking->oid, checking->name, this));
    } else if (const auto* checked = std::get_if<CheckRegistrationCheckedState>(&state)) {
        if (checked->registered) {
            pages_.show(new QWidget(this));
        } else {
            pages_.show(new CheckRegistrationWaitingPage(CheckRegistrationTexts::kWaiting, this));
        }
    } else if (const auto* failed =
                   std::get_if<CheckRegistrationOidErrorOidDBQueryException>(&state)) {
        // Both actions capture this, so the page must not outlive this widget; it is created as
        // its child.
        TryAgainOrSignOut::Actions actions{[this] { startCheck(); },
                                           [this] {
                                               signOut();
                                           }};
        pages_.show(new OidDbQueryFailedScreen(failed->message, std::move(actions), this));
    }
}

void CheckRegistration::startCheck() {
    const std::optional<User>& user = signIn_->state().user;
    // Without a user the cubit is not called, so the state stays as it was and the page with it.
    if (!user) {
        qWarning() << "The registration check needs a signed-in user";
        return;
    }
    runDetached(this, cubit_->checkUserRegistration(user->oid(), user->name()));
}

void CheckRegistration::signOut() {
    signIn_->add(AuthenticationLogoutRequested{});
}

// Runs from the event loop, after onStateChanged has returned, so the state is read again: a reset
// in between ends the move here.
void CheckRegistration::moveOn() const {
    const auto* checked = std::get_if<CheckRegistrationCheckedState>(&cubit_->state());
    AppRouter* router = AppRouter::appRouter();
    if (checked == nullptr) {
        return;
    }
    // Another instance on a page that is going away leaves the navigation to the current one.
    if (router == nullptr || !isOnCurrentPage()) {
        return;
    }
    router->goNamed(checked->registered ? AppRoutes::kCheckAppInitialDataSync
                                        : AppRoutes::kErpInstanceListScreen);
}

// Dereferences the router, so the caller has to rule out null first, as moveOn does. The page
// matches when it is this widget or contains it at any depth.
bool CheckRegistration::isOnCurrentPage() const {
    const QWidget* page = AppRouter::appRouter()->currentPage();
    return page != nullptr && (page == this || page->isAncestorOf(this));
}

}  // namespace tarnwell
