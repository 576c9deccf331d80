/*
 * Assembles the page around the forms body from a list of models given at construction: title,
 * body, action buttons, a copy of the page and its rotated versions. The ids and the completion
 * flag are derived from primaryForm, which searches that list on each call. The body receives only
 * the two ids and gets its forms by itself, so the page's list and the forms on screen are
 * separate data. Saving is passed on to FormAutoSave with the same ids.
 */
#include "form_details_root_container.h"

#include <algorithm>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "form_auto_save.h"
#include "form_details_container.h"
#include "form_page_placeholder_button.h"
#include "i_form_page_action_button_factory.h"

namespace tarnwell {

namespace {

// Null when no factory is registered; addActionButtons then falls back to the placeholder buttons.
std::shared_ptr<IFormPageActionButtonFactory> formPageButtonFactory() {
    if (sl().isRegistered<IFormPageActionButtonFactory>()) {
        return sl().get<IFormPageActionButtonFactory>();
    }
    return nullptr;
}

// Works on copies, so the page's own list keeps its part keys and rotatedPage can still pass them
// on.
std::vector<FormBuilderModel> formModelsWithoutPartKeys(
    const std::vector<FormBuilderModel>& models) {
    std::vector<FormBuilderModel> copies = models;
    for (FormBuilderModel& copy : copies) {
        copy.additionalPartKeys.clear();
    }
    return copies;
}

}  // namespace

FormDetailsRootContainer::FormDetailsRootContainer(std::vector<FormBuilderModel> formBuilderModels,
                                                   std::optional<ScreenName> currentScreenName)
    : RootContainerOf(std::move(formBuilderModels), currentScreenName) {
}

// The pointer refers into the page's own list. For a part with form id 5 followed by the own form
// with id 3 it yields 3; for parts 5 and 6 alone it yields 5, where the body's ownFormOf would
// yield null.
const FormBuilderModel* FormDetailsRootContainer::primaryForm() const {
    const std::vector<FormBuilderModel>& models = containerData();
    if (models.empty()) {
        return nullptr;
    }
    const auto own = std::find_if(models.begin(), models.end(),
                                  [](const FormBuilderModel& model) { return !model.isFormPart; });
    return own != models.end() ? &*own : &models.front();
}

std::int64_t FormDetailsRootContainer::primaryFormId() const {
    const FormBuilderModel* primary = primaryForm();
    return primary != nullptr ? primary->formId : 0;
}

std::int64_t FormDetailsRootContainer::jobId() const {
    const FormBuilderModel* primary = primaryForm();
    return primary != nullptr ? primary->jobId : 0;
}

std::optional<std::int64_t> FormDetailsRootContainer::owningJobId() const {
    const FormBuilderModel* primary = primaryForm();
    if (primary == nullptr) {
        return std::nullopt;
    }
    return primary->jobId;
}

bool FormDetailsRootContainer::isFormComplete() const {
    const FormBuilderModel* primary = primaryForm();
    return primary != nullptr && primary->isCompleted;
}

DrawerTitle* FormDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(kTitle);
}

IDetailsContainer* FormDetailsRootContainer::buildDetailsContainer(QWidget*) {
    return new FormDetailsContainer(primaryFormId(), jobId());
}

// The ids come from the front model and the completion flag from the primary form, which are the
// same model when the own form leads the list.
void FormDetailsRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                                std::shared_ptr<IDetailsWidget>) {
    if (containerData().empty()) {
        return;
    }
    const FormBuilderModel& first = containerData().front();
    const JobFormParams params{first.jobId, first.formId};
    const bool completed = isFormComplete();
    // Both buttons come from the same source: either the factory makes the pair or the
    // placeholders do.
    if (const std::shared_ptr<IFormPageActionButtonFactory> factory = formPageButtonFactory()) {
        addActionButton(factory->makeSaveFormButton(params, completed));
        addActionButton(factory->makeCompleteOrUncompleteFormButton(params, completed));
        return;
    }
    addActionButton(FormPagePlaceholderButton::save());
    addActionButton(FormPagePlaceholderButton::completeOrEdit(completed));
}

std::shared_ptr<RootContainer> FormDetailsRootContainer::clone() const {
    auto copy =
        std::make_shared<FormDetailsRootContainer>(formModelsWithoutPartKeys(containerData()));
    copy->viewKey_ = IActionButton::kCloneWidgetKey;
    // A widget can have only one parent, so the copy needs a body of its own. It has its own key
    // and builds its forms when it is first shown.
    copy->setDetailsContainer(new FormDetailsContainer(primaryFormId(), jobId()));
    for (QWidget* button : actionButtons()) {
        auto* actionButton = qobject_cast<IActionButton*>(button);
        copy->addActionButton(actionButton != nullptr ? actionButton->clone() : button);
    }
    return copy;
}

// Shared by the window and the drawer variant, which differ only in the type of their host. Unlike
// clone, it passes the models on with their part keys and keeps the screen name.
std::shared_ptr<RootContainer> FormDetailsRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    auto page = std::make_shared<FormDetailsRootContainer>(containerData());
    // Must come before the host is moved into initRootContainer below; after the move this shared
    // pointer would be empty.
    auto* closeButton = new JobFormCloseButton(ICloseButton::closingWithTypeChecking(host, type()));
    page->initRootContainer(context, closeButton, std::move(host), {}, currentScreenName());
    return page;
}

std::shared_ptr<RootContainer> FormDetailsRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer> FormDetailsRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

// An empty list counts as saved, since there is nothing to store. The ids are read before the
// coroutine suspends, and afterwards only the local result is used.
QCoro::Task<bool> FormDetailsRootContainer::autoSave() {
    if (containerData().empty()) {
        co_return true;
    }
    const bool saved = co_await FormAutoSave::saveChangedForms(jobId(), primaryFormId());
    co_return saved;
}

}  // namespace tarnwell
