/*
 * Couples two flags: a change of the jobs box is copied to the job attachments' flag, and the base
 * class does the rest.
 */
#include "job_synchronisation_checkbox.h"

#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

JobSynchronisationCheckbox::JobSynchronisationCheckbox(bool* jobs, bool* jobAttachments,
                                                       std::function<void()> changed,
                                                       QWidget* parent)
    : DataSynchronisationCheckbox(DataSynchronisationTexts::kJobs, jobs, std::move(changed),
                                  parent),
      jobAttachments_(jobAttachments) {
    setObjectName(QStringLiteral("jobsCheckbox"));
}

void JobSynchronisationCheckbox::checkboxOnChange(bool value) {
    *jobAttachments_ = value;
    // The attachments' flag is already written by now, so whatever this call sets off reads the
    // new value.
    DataSynchronisationCheckbox::checkboxOnChange(value);
}

}  // namespace tarnwell
