/*
 * Drives the picker from the state of the list cubit. The first show draws the initial state and
 * starts the request; from then on each state change draws the page again and then acts on the new
 * state. A loaded list that is empty leads to another route, a single entry is registered at once,
 * and two or more entries are offered for choice. A failed automatic registration is kept beside
 * the cubit's state and takes precedence over its page until the list is fetched again.
 */
#include "device_erp_instance_list.h"

#include <QDebug>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "erp_instance_list_failure_page.h"
#include "erp_instance_list_texts.h"
#include "features/authentication/features/check_registration/presentation/check_registration_waiting_page.h"
#include "mobile_erp_instance_list_screen.h"
#include "registration_params_builder.h"
#include "tablet_erp_instance_list.h"

namespace tarnwell {

namespace {

// The page may go while the request runs (a 401 signs out and leaves the picker): the holder
// the request resumes on stays until it has answered.
[[nodiscard]] QCoro::Task<void> fetchKeepingHolder(std::shared_ptr<ErpInstanceListCubit> cubit) {
    co_await cubit->fetchErpInstanceList();
}

}  // namespace

DeviceErpInstanceList::DeviceErpInstanceList(std::shared_ptr<ErpInstanceListCubit> cubit,
                                             ErpInstancePickerSources sources, QWidget* parent)
    : QWidget(parent), cubit_(std::move(cubit)), sources_(std::move(sources)), pages_(this) {
    setObjectName(QStringLiteral("DeviceErpInstanceList"));
    // Made before any variant is built, so that they are all handed the same object and a page
    // built later finds the earlier selection in it.
    if (!sources_.choice) {
        sources_.choice = std::make_shared<ErpInstanceChoice>();
    }
    connect(cubit_.get(), &StateHolderBase::stateChanged, this,
            &DeviceErpInstanceList::onStateChanged);
}

void DeviceErpInstanceList::showEvent(QShowEvent* event) {
    // The variants size themselves by the window, which is known only once shown.
    if (!rendered_) {
        // Show events come again after a hide. The flag keeps them from rebuilding the page and,
        // in the error state, from logging the event a second time.
        rendered_ = true;
        render();
        actOnState();
    }
    QWidget::showEvent(event);
}

void DeviceErpInstanceList::onStateChanged() {
    render();
    actOnState();
    const auto* loaded = std::get_if<ErpInstanceListLoaded>(&cubit_->state());
    if (loaded == nullptr) {
        return;
    }
    if (loaded->list.empty()) {
        if (AppRouter* router = AppRouter::appRouter()) {
            router->goNamed(AppRoutes::kOopsScreen);
        }
    } else if (loaded->list.size() == 1) {
        // With one entry the waiting page from render() stays up while it is registered; with two,
        // nothing happens here and the user picks on the page.
        autoRegistration(loaded->list.front());
    }
}

void DeviceErpInstanceList::render() {
    const ErpInstanceListState& state = cubit_->state();
    if (std::holds_alternative<ErpInstanceListInitial>(state)) {
        pages_.show(new CheckRegistrationWaitingPage(ErpInstanceListTexts::kWaiting, this));
        return;
    }
    // Has to come before the checks on the list: after a failed automatic registration the cubit
    // still holds a loaded list of one, which would draw the waiting page below.
    if (registrationFailure_) {
        // Nothing more comes after a failed automatic registration: not the waiting text.
        pages_.show(new ErpInstanceListFailurePage(
            ErpInstanceListTexts::kError + *registrationFailure_, waysOn(), this));
        return;
    }
    if (const auto* failed = std::get_if<ErpInstanceListErrorState>(&state)) {
        // Not the waiting text: nothing more is coming, and the user should know why.
        pages_.show(new ErpInstanceListFailurePage(ErpInstanceListTexts::kError + failed->message,
                                                   waysOn(), this));
        return;
    }
    const auto* loaded = std::get_if<ErpInstanceListLoaded>(&state);
    // Covers the running request and lists of 0 or 1, which onStateChanged() deals with; 2 entries
    // are the fewest that give a menu.
    if (loaded == nullptr || loaded->list.size() < 2) {
        pages_.show(new CheckRegistrationWaitingPage(ErpInstanceListTexts::kWaiting, this));
        return;
    }
    const std::vector<ErpInstance>& list = loaded->list;
    // The lambdas refer to the list inside the cubit's state, so they are good only while that
    // state stands; the screens take their own copy.
    pages_.show(DeviceManager::getDeviceWidget(
        this, [this, &list] { return new MobileErpInstanceListScreen(list, sources_, this); },
        [this, &list] { return new TabletErpInstanceList(list, sources_, this); }));
}

void DeviceErpInstanceList::actOnState() {
    const ErpInstanceListState& state = cubit_->state();
    if (std::holds_alternative<ErpInstanceListInitial>(state)) {
        runDetached(this, fetchKeepingHolder(cubit_));
    } else if (std::holds_alternative<ErpInstanceListErrorState>(state)) {
        logEventInBackground(ErpInstanceListTexts::kErrorEvent);
    }
}

void DeviceErpInstanceList::autoRegistration(const ErpInstance& instance) {
    std::optional<RegistrationApiParams> params;
    if (sources_.signIn) {
        params = registrationParamsFor(instance, sources_.signIn->state());
    }
    if (!params || !sources_.registration) {
        qWarning() << "No signed-in user or registration to register the only instance with";
        return;
    }
    runDetached(this, sources_.registration->registerUser(std::move(*params)),
                [this](std::optional<QString> failure) {
                    // No message means that the registration did not fail: the page stays, and the
                    // root view follows the outcome.
                    if (failure) {
                        registrationFailure_ = std::move(failure);
                        render();
                    }
                });
}

TryAgainOrSignOut::Actions DeviceErpInstanceList::waysOn() {
    return {[this] { fetchAgain(); },
            [this] {
                signOut();
            }};
}

void DeviceErpInstanceList::fetchAgain() {
    // Cleared before the fetch, because the loading state emitted at its start calls render(),
    // where a failure still held would keep the failure page up.
    registrationFailure_.reset();
    runDetached(this, fetchKeepingHolder(cubit_));
}

void DeviceErpInstanceList::signOut() {
    if (!sources_.signIn) {
        qWarning() << "No sign-in state holder to sign out with";
        return;
    }
    // Only adds the event to the sign-in holder; no page is changed here.
    sources_.signIn->add(AuthenticationLogoutRequested{});
}

}  // namespace tarnwell
