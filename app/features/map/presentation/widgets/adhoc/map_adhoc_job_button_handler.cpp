/*
 * Joins the add-job button to the ad-hoc job flow: one state listener per created button, and a
 * temporary press handler per press, so nothing is kept between presses.
 */
#include "map_adhoc_job_button_handler.h"

#include <QDebug>

#include "features/map/presentation/utils/add_adhoc_job_press_handler.h"
#include "features/map/presentation/utils/adhoc_job_state_listener.h"

namespace tarnwell {

void MapAdhocJobButtonHandler::onAdhocJobButtonCreated(
    QWidget* buttonArea, std::shared_ptr<CreateAdhocJobCubit> creation) {
    if (buttonArea == nullptr) {
        return;
    }
    if (!creation) {
        // Only a warning: the listener is still made, with a null creation.
        qWarning() << "The map screen has no adhoc job creation; its add-job button shows nothing";
    }
    // Parented to the button's area, so it goes with the screen.
    new AdhocJobStateListener(buttonArea, std::move(creation));
}

void MapAdhocJobButtonHandler::onAdhocJobButtonPressed(QWidget* buttonArea) {
    AddAdhocJobPressHandler(buttonArea).press();
}

}  // namespace tarnwell
