/*
 * Carries a form-actions state to an open forms page in three steps that the calling button links.
 * answerGeneration() sorts the state into an error dialog or the open callback, makeFormsPage()
 * builds the page, and openInPlace() puts it into the host. The steps share the static page stacks
 * of IDetailsWidget, which the back button depends on.
 */
#include "forms_page_opener.h"

#include <QDebug>

#include "core/presentation/screens/prompt_dialog.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/utils/service_locator.h"
#include "features/form/presentation/cubit/form_action_state.h"
#include "features/form/presentation/widgets/i_job_forms_page_factory.h"

namespace tarnwell {

std::shared_ptr<RootContainer> FormsPageOpener::makeFormsPage(
    const FormGeneratedSuccessState& generated) {
    // The forms feature may be unregistered, so callers have to handle a null page.
    if (!sl().isRegistered<IJobFormsPageFactory>()) {
        qWarning() << "No forms page is registered; the generated forms stay closed";
        return nullptr;
    }
    return sl().get<IJobFormsPageFactory>()->makeFormsPage(generated.formBuilderModels,
                                                           generated.isJobCompleted);
}

void FormsPageOpener::answerGeneration(
    QWidget* view, const FormActionState& state,
    const std::function<void(const FormGeneratedSuccessState&)>& open) {
    // The state is a variant, so at most one of these branches matches.
    if (const auto* failed = std::get_if<FormGeneratedFailureState>(&state)) {
        PromptDialog::errorDialog(view, failed->message);
    } else if (const auto* failedChange = std::get_if<RequestForChangeFormFailureState>(&state)) {
        PromptDialog::errorDialog(view, failedChange->message);
    } else if (const auto* generated = std::get_if<FormGeneratedSuccessState>(&state)) {
        open(*generated);
    }
}

void FormsPageOpener::openInPlace(QWidget* context, const std::shared_ptr<IDetailsWidget>& host,
                                  const std::shared_ptr<RootContainer>& formsPage,
                                  ICloseButton* closeButton) {
    if (sl().isRegistered<DrawerHeightNotifier>()) {
        sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
    }
    // Read before the load puts the forms page in its place. It is null when the host shows no
    // page; the forms page then gets no screen name and nothing goes on the back stack.
    const std::shared_ptr<RootContainer> shown = host->rootContainer();
    formsPage->initRootContainer(context, closeButton, host, {},
                                 shown ? shown->currentScreenName() : std::nullopt);
    if (shown) {
        IDetailsWidget::backableRootContainerStack().push(shown->clone());
    }
    // A drawer needs its own loadContent overload to be told to expand; other hosts take the plain
    // one.
    if (auto drawer = std::dynamic_pointer_cast<DrawerWidget>(host)) {
        runDetached(context,
                    drawer->loadContent(formsPage, context, true, DrawerView::expandedView),
                    [](bool) {});
    } else {
        runDetached(context, host->loadContent(formsPage, context), [](bool) {});
    }
    // Pushed without waiting for the load, which runs detached and whose result is dropped.
    IDetailsWidget::visitedRootContainerStack().push(formsPage);
}

}  // namespace tarnwell
