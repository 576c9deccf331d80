#pragma once

#include "data_synchronisation_checkbox.h"

namespace tarnwell {

// "Jobs": its change sets the job attachments' flag to the same value first.
class JobSynchronisationCheckbox : public DataSynchronisationCheckbox {
    Q_OBJECT
public:
    JobSynchronisationCheckbox(bool* jobs, bool* jobAttachments, std::function<void()> changed,
                               QWidget* parent = nullptr);

    void checkboxOnChange(bool value) override;

private:
    bool* jobAttachments_;
};

}  // namespace tarnwell
