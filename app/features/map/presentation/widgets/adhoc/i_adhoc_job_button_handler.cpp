/*
 * Chooses who answers the add-job button: the registered handler, or one shared handler with empty
 * methods.
 */
#include "i_adhoc_job_button_handler.h"

#include "core/utils/service_locator.h"

namespace tarnwell {

namespace {

class IdleAdhocJobButtonHandler : public IAdhocJobButtonHandler {
public:
    void onAdhocJobButtonCreated(QWidget*, std::shared_ptr<CreateAdhocJobCubit>) override {}
    void onAdhocJobButtonPressed(QWidget*) override {}
};

}  // namespace

std::shared_ptr<IAdhocJobButtonHandler> IAdhocJobButtonHandler::current() {
    // Checked at each call, so a handler registered later takes over from the idle one.
    if (sl().isRegistered<IAdhocJobButtonHandler>()) {
        return sl().get<IAdhocJobButtonHandler>();
    }
    static const auto idle = std::make_shared<IdleAdhocJobButtonHandler>();
    return idle;
}

}  // namespace tarnwell
