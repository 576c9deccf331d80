#pragma once

#include "features/form/domain/job_form_params.h"

namespace tarnwell {

class IActionButton;

// Makes the forms page's "Save" and complete-or-edit buttons, which belong to the form actions'
// buttons, so that the page does not depend on them. Each button is new and unparented; the page
// that asks takes it. Without a registered factory the page shows disabled stand-ins.
class IFormPageActionButtonFactory {
public:
    virtual ~IFormPageActionButtonFactory() = default;

    virtual IActionButton* makeSaveFormButton(JobFormParams params, bool isCompleted) const = 0;
    virtual IActionButton* makeCompleteOrUncompleteFormButton(JobFormParams params,
                                                              bool isCompleted) const = 0;
};

}  // namespace tarnwell
