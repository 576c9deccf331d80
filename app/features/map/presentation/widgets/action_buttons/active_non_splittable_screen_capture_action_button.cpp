/*
 * Opens a job's forms in the host that shows the job page. A press only asks the shared form
 * actions to generate the forms; the page opens separately, when the follower reports a state and
 * reactTo finds a successful generation in it. openFormsPage then builds the page, gives it a
 * close button and hands both to the host. The event is logged once the generation has ended,
 * whether or not it threw.
 */
#include "active_non_splittable_screen_capture_action_button.h"

#include <QDebug>
#include <exception>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "forms_page_opener.h"
#include "shown_state_follower.h"

namespace tarnwell {

ActiveNonSplittableScreenCaptureActionButton::ActiveNonSplittableScreenCaptureActionButton(
    std::shared_ptr<IDetailsWidget> detailsWidget,
    std::shared_ptr<DrawerWidget> detailsWidgetForUpdate, std::int64_t jobId, QWidget* context)
    : ActiveNonSplittableScreenCaptureActionButton(
        std::move(detailsWidget), std::move(detailsWidgetForUpdate), jobId, context, std::nullopt) {
}

ActiveNonSplittableScreenCaptureActionButton::ActiveNonSplittableScreenCaptureActionButton(
    std::shared_ptr<IDetailsWidget> detailsWidget,
    std::shared_ptr<DrawerWidget> detailsWidgetForUpdate, std::int64_t jobId, QWidget* context,
    std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)),
      detailsWidget_(std::move(detailsWidget)),
      detailsWidgetForUpdate_(std::move(detailsWidgetForUpdate)),
      jobId_(jobId),
      context_(context) {
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::primary)),
            &ActionButtonLook::clicked, this, [this] { runDetached(press()); });
    // The callback's static_cast holds only because the lookup beside it returns a
    // FormActionCubit; change the two together.
    new ShownStateFollower(
        this, [](const QWidget* view) { return TopLevelBlocs::find<FormActionCubit>(view); },
        [this](const std::shared_ptr<StateHolderBase>& holder) {
            reactTo(static_cast<const FormActionCubit&>(*holder));
        });
}

IActionButton* ActiveNonSplittableScreenCaptureActionButton::clone() const {
    // With nullptr for the drawer, the copy's openFormsPage skips its last step, so a copy leaves
    // the screen's record alone.
    return new ActiveNonSplittableScreenCaptureActionButton(detailsWidget_, nullptr, jobId_,
                                                            context_, kCloneWidgetKey);
}

QCoro::Task<void> ActiveNonSplittableScreenCaptureActionButton::press() {
    FormEngineManager::clearAll();
    const std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(this);
    if (formActions == nullptr) {
        co_return;
    }
    // The forms page replaces the job page, and with it this button, while the forms open.
    const QPointer<ActiveNonSplittableScreenCaptureActionButton> self(this);
    try {
        co_await formActions->generateForm(jobId_);
    } catch (const std::exception& error) {
        // The exception stops here so that the event below is still logged after a failed
        // generation.
        qWarning() << "Opening the job's forms failed:" << error.what();
    }
    // After the wait this button may be deleted, so no member may be read here; self gives null in
    // that case.
    co_await logEventWithContainerViewAndWait(self.data(), kEvent);
}

void ActiveNonSplittableScreenCaptureActionButton::reactTo(const FormActionCubit& formActions) {
    FormsPageOpener::answerGeneration(
        this, formActions.state(),
        [this](const FormGeneratedSuccessState& generated) { openFormsPage(generated); });
}

void ActiveNonSplittableScreenCaptureActionButton::openFormsPage(
    const FormGeneratedSuccessState& generated) {
    if (detailsWidget_ == nullptr) {
        return;
    }
    const std::shared_ptr<RootContainer> formsPage = FormsPageOpener::makeFormsPage(generated);
    if (formsPage == nullptr) {
        return;
    }
    // Held weakly so that the close button does not keep the host alive; a press after the host
    // has gone does nothing.
    const std::weak_ptr<IDetailsWidget> host = detailsWidget_;
    // Read now, so the closure carries the type alone and not a pointer to the page that its own
    // button sits in.
    const RootContainerType formsType = formsPage->type();
    auto* closeButton =
        new JobFormCloseButton([host, pageContext = context_, formsType](QWidget* pressed) {
            const std::shared_ptr<IDetailsWidget> shown = host.lock();
            if (shown == nullptr) {
                return;
            }
            // The captured context is a QPointer and turns null when its widget is deleted; the
            // pressed widget then takes its place.
            QWidget* where = pageContext ? pageContext.data() : pressed;
            runDetached(where, shown->closeWithTypeChecking(where, formsType), [](bool) {});
        });
    // Copied before openInPlace, which can replace the job page and this button with it; the lines
    // after that call use locals only.
    const std::shared_ptr<DrawerWidget> forUpdate = detailsWidgetForUpdate_;
    FormsPageOpener::openInPlace(this, detailsWidget_, formsPage, closeButton);
    if (forUpdate != nullptr) {
        forUpdate->setRootContainer(formsPage);
    }
}

}  // namespace tarnwell
