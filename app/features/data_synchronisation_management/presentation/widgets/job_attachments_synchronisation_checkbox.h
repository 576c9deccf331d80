/*
 * Ties the shared checkbox to the job attachments' text and the caller's flag. The flag pointer
 * and the change callback go straight to the base class; only the text and the object name are
 * chosen here.
 */
#pragma once

#include "data_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// "Job Attachments": changes only its own flag.
class JobAttachmentsSynchronisationCheckbox : public DataSynchronisationCheckbox {
public:
    JobAttachmentsSynchronisationCheckbox(bool* flag, std::function<void()> changed,
                                          QWidget* parent = nullptr)
        : DataSynchronisationCheckbox(DataSynchronisationTexts::kJobAttachments, flag,
                                      std::move(changed), parent) {
        setObjectName(QStringLiteral("jobAttachmentsCheckbox"));
    }
};

}  // namespace tarnwell
