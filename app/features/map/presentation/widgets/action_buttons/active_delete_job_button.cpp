/*
 * Runs the deletion of a job as one coroutine behind a button: ask, delete, close the page, then
 * refresh the layer and the list. A "no" or a failed deletion ends it early, with nothing closed
 * or refreshed. The button may be destroyed at either wait, so whatever is needed later is copied
 * or held by shared pointer beforehand, and the button itself is reached only through a guarded
 * pointer.
 */
#include "active_delete_job_button.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include "core/error/exception.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/utils/service_locator.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/widgets/i_job_details_page_factory.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "features/job/services/i_job_service.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"

namespace tarnwell {

namespace {

// The deletion's outcome; a failure is only written to the developer log, the page stays.
[[nodiscard]] QCoro::Task<bool> deleteJobQuietly(std::int64_t jobId) {
    try {
        co_return co_await sl().get<IJobService>()->deleteJob(jobId);
    } catch (const Exception& error) {
        qWarning().noquote() << "Deleting job" << jobId << "failed:" << error.toString();
    } catch (const std::exception& error) {
        qWarning().noquote() << "Deleting job" << jobId << "failed:" << error.what();
    }
    // Reached only after a caught exception; press() then stops before it touches the page, the
    // layer or the list.
    co_return false;
}

// The kind of the job's page, which the job list's page factory names.
RootContainerType jobPageTypeForDeletion() {
    // The factory is optional: without one registered, the page is taken to be a
    // JobTitleRootContainer.
    if (sl().isRegistered<IJobDetailsPageFactory>()) {
        return sl().get<IJobDetailsPageFactory>()->jobDetailsPageType();
    }
    return RootContainerType::of<JobTitleRootContainer>();
}

}  // namespace

ActiveDeleteJobButton::ActiveDeleteJobButton(std::int64_t jobId, IDetailsWidget* detailsWidget)
    : ActiveDeleteJobButton(jobId, detailsWidget, std::nullopt) {
}

ActiveDeleteJobButton::ActiveDeleteJobButton(std::int64_t jobId, IDetailsWidget* detailsWidget,
                                             std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)), jobId_(jobId), detailsWidget_(detailsWidget) {
    // Detached without an owner, so that a confirmed deletion and its refreshes go on after the
    // button has gone.
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::destructive)),
            &ActionButtonLook::clicked, this, [this] { runDetached(press()); });
}

IActionButton* ActiveDeleteJobButton::clone() const {
    return new ActiveDeleteJobButton(jobId_, detailsWidget_, kCloneWidgetKey);
}

QCoro::Task<bool> ActiveDeleteJobButton::confirm() {
    // Held in a local so that the theme lives in the coroutine's frame for as long as the dialog
    // is awaited.
    const std::shared_ptr<const quillmere::EngineTheme> theme = EngineThemeAdapter::forView(this);
    quillmere::AlertDialogCard::Fields question;
    question.title = kTitle;
    question.content = kQuestion;
    question.actions.push_back(kOk);
    question.actions.push_back(kCancel);
    const std::optional<QString> answer =
        co_await quillmere::AlertDialogCard::showAndWait(this, std::move(question), *theme, true);
    // An empty answer compares unequal to kOk and so counts as "no". No member is read after the
    // await, as the button may be gone by now.
    co_return answer == kOk;
}

QCoro::Task<void> ActiveDeleteJobButton::press() {
    // The root's holders are taken now: the page, and this button, may go while the dialog is
    // open or the deletion runs.
    QPointer<ActiveDeleteJobButton> self(this);
    // Copied before the first await, because jobId_ goes with the button.
    const std::int64_t jobId = jobId_;
    const std::shared_ptr<SplitScreenCubit> splitScreen =
        TopLevelBlocs::find<SplitScreenCubit>(this);
    const std::shared_ptr<JobSelectionCubit> jobLayer =
        TopLevelBlocs::find<JobSelectionCubit>(this);
    const std::shared_ptr<JobListCubit> jobList = TopLevelBlocs::find<JobListCubit>(this);

    if (!co_await confirm()) {
        co_return;
    }
    if (!co_await deleteJobQuietly(jobId)) {
        co_return;
    }
    // The pointer is null once the button has been destroyed. A button that still exists but is
    // hidden also skips this step, so neither its page nor the split screen is changed.
    if (self && self->isVisible()) {
        self->closeJobPage();
        if (splitScreen) {
            splitScreen->displayPanelOneFullScreen();
        }
    }
    // The deleted job leaves the layer and the list even when its page went meanwhile, so that
    // no marker or card is left that leads nowhere.
    if (jobLayer) {
        runDetached(jobLayer->refreshJobLayer());
    }
    if (jobList) {
        // The cubit is the timer's context and is also captured by shared pointer, so it is still
        // there when the timer fires, whatever became of the page.
        QTimer::singleShot(kJobListRefreshDelay, jobList.get(),
                           [jobList] { runDetached(jobList->refreshJobData()); });
    }
}

void ActiveDeleteJobButton::closeJobPage() {
    if (detailsWidget_ != nullptr) {
        // Starts the close without waiting for it, so press() goes straight on. The button is the
        // owner here, unlike for the press itself, and the result is dropped.
        runDetached(this, detailsWidget_->closeWithTypeChecking(this, jobPageTypeForDeletion()),
                    [](bool) {});
    }
}

}  // namespace tarnwell
