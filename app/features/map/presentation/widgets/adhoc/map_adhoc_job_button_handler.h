#pragma once

#include "i_adhoc_job_button_handler.h"

namespace tarnwell {

// The adhoc job flow behind the map screen's add-job button: the state listener installed
// around the button for the life of the screen, and the press that starts a new job.
class MapAdhocJobButtonHandler final : public IAdhocJobButtonHandler {
public:
    void onAdhocJobButtonCreated(QWidget* buttonArea,
                                 std::shared_ptr<CreateAdhocJobCubit> creation) override;
    void onAdhocJobButtonPressed(QWidget* buttonArea) override;
};

}  // namespace tarnwell
