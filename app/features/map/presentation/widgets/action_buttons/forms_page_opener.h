#pragma once

#include <functional>
#include <memory>

#include "features/form/presentation/cubit/form_action_state.h"

class QWidget;

namespace tarnwell {

class ICloseButton;
class IDetailsWidget;
class RootContainer;

// Opens a job's generated forms as the forms page in place of the page a host shows: the
// drawer at full height, the page under it kept for the back button.
class FormsPageOpener {
public:
    // The forms page of the registered forms feature for the generated forms; none without one.
    static std::shared_ptr<RootContainer> makeFormsPage(const FormGeneratedSuccessState& generated);

    // The answer of a button that opens forms to a form-actions state: a failed generation or
    // request for change shows its message in the "Error" alert over the view; generated forms
    // go to open; any other state does nothing.
    static void answerGeneration(QWidget* view, const FormActionState& state,
                                 const std::function<void(const FormGeneratedSuccessState&)>& open);

    // Initialises the page for the host with the close button (the page takes it) under the
    // shown page's screen name, pushes a copy of the shown page on the back stack, loads the
    // page as the host's only active one and records it as visited.
    static void openInPlace(QWidget* context, const std::shared_ptr<IDetailsWidget>& host,
                            const std::shared_ptr<RootContainer>& formsPage,
                            ICloseButton* closeButton);
};

}  // namespace tarnwell
