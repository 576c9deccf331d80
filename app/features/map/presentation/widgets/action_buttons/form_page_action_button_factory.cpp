/*
 * Creates the forms page's two buttons. The page's completion flag becomes the starting value of
 * the button's local flag, which decides the face when the state does not.
 */
#include "form_page_action_button_factory.h"

#include "complete_or_uncomplete_form_button.h"
#include "save_form_button.h"

namespace tarnwell {

IActionButton* FormPageActionButtonFactory::makeSaveFormButton(JobFormParams params,
                                                               bool isCompleted) const {
    return new SaveFormButton(params, isCompleted);
}

IActionButton* FormPageActionButtonFactory::makeCompleteOrUncompleteFormButton(
    JobFormParams params, bool isCompleted) const {
    return new CompleteOrUncompleteFormButton(params, isCompleted);
}

}  // namespace tarnwell
