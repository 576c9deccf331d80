/*
 * Lets the forms page get these buttons through an interface. A call makes a new button, and the
 * factory keeps no pointer to it.
 */
#pragma once

#include "features/form/presentation/widgets/i_form_page_action_button_factory.h"

namespace tarnwell {

// The forms page's "Save" and complete-or-edit.
class FormPageActionButtonFactory final : public IFormPageActionButtonFactory {
public:
    IActionButton* makeSaveFormButton(JobFormParams params, bool isCompleted) const override;
    IActionButton* makeCompleteOrUncompleteFormButton(JobFormParams params,
                                                      bool isCompleted) const override;
};

}  // namespace tarnwell
