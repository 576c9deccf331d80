/*
 * Maps each state of the adhoc job creation to what the user sees on the map: the modal, an alert,
 * or a refreshed and selected job. The constructor fills in missing collaborators and connects to
 * the holder's state changes, and react() then picks the action by the state's kind. The view is
 * the QObject parent, so the listener is destroyed with it.
 */
#include "adhoc_job_state_listener.h"

#include <QDebug>

#include "adhoc_job_map_jobs.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/map/presentation/widgets/adhoc_job_dialogs.h"
#include "map_layer_helper.h"

namespace tarnwell {

AdhocJobStateListener::AdhocJobStateListener(QWidget* context,
                                             std::shared_ptr<CreateAdhocJobCubit> creation,
                                             Collaborators collaborators)
    : QObject(context),
      context_(context),
      creation_(std::move(creation)),
      collaborators_(std::move(collaborators)) {
    // Collaborators left out are filled in before the connection is made, so react() can use them
    // without null checks.
    if (!collaborators_.dialogs) {
        collaborators_.dialogs = std::make_shared<AdhocJobDialogs>();
    }
    if (!collaborators_.jobs) {
        collaborators_.jobs = std::make_shared<AdhocJobMapJobs>(context);
    }
    if (!collaborators_.notifier) {
        collaborators_.notifier = sl().get<AdhocJobParameterNotifier>();
    }
    // Only later changes are handled; the state the holder has at this moment is not replayed.
    // Without a holder the listener stays idle.
    if (creation_) {
        connect(creation_.get(), &StateHolderBase::stateChanged, this,
                [this] { react(creation_->state()); });
    }
}

void AdhocJobStateListener::react(const CreateAdhocJobState& state) {
    using Kind = CreateAdhocJobState::Kind;
    switch (state.kind()) {
        case Kind::multipleFormDefinitionDetected:
            openModal(state);
            break;
        case Kind::singleFormDefinitionDetected:
            // From a property's panel the panel's own button creates the job at once.
            if (state.creationMethod() == AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON
                && !state.formDefinitions().empty()) {
                // With one definition there is nothing to choose, so it is stored before the modal
                // opens. With several, the modal opens with none stored here.
                collaborators_.notifier->setFormDefinition(state.formDefinitions().front());
                openModal(state);
            }
            break;
        case Kind::noFormDefinitionDetected:
            collaborators_.dialogs->showAlert(context_, kNoFormDefinition);
            break;
        case Kind::creating:
            // Skipped when the job layer is already active, so a second job does not switch it on
            // again.
            if (!MapLayerHelper::jobLayerActive) {
                collaborators_.jobs->switchJobLayerOn();
            }
            break;
        case Kind::createdSuccess:
            created(state);
            break;
        case Kind::createdFailed:
            collaborators_.dialogs->showAlert(context_, state.message());
            break;
        // These kinds need no action. They are listed instead of using a default, so a compiler
        // with switch warnings on can point out a newly added kind.
        case Kind::initial:
        case Kind::checkingFormDefinitionExistence:
        case Kind::noAdhocJobCreated:
        case Kind::atLeastOneAdhocJobAlreadyCreated:
            break;
    }
}

void AdhocJobStateListener::openModal(const CreateAdhocJobState& state) {
    collaborators_.dialogs->openNewJobModal(context_, state.formDefinitions());
}

void AdhocJobStateListener::created(const CreateAdhocJobState& state) {
    // Both reloads come before the check for the job, so they also run when the job is missing.
    collaborators_.jobs->refreshJobList();
    collaborators_.jobs->refreshJobLayer();
    // A job that could not be read back is stored all the same: it shows after the reloads,
    // with nothing selected.
    if (!state.job()) {
        qWarning() << "The new adhoc job could not be read back; none is selected";
        return;
    }
    collaborators_.jobs->selectJob(state.job()->id);
}

}  // namespace tarnwell
