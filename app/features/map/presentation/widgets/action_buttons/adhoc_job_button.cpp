/*
 * Starts an adhoc job at a property and carries the creation on step by step. A press fills the
 * shared parameter notifier and asks the creation cubit whether a job already lies within the
 * property's outline. The answers arrive as states through the follower, and reactTo picks the
 * next step: the dialog, the form lookup or the creation itself. States with another creation
 * method are ignored, so a creation begun elsewhere does not set this button off.
 */
#include "adhoc_job_button.h"

#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/widgets/adhoc_job_form_already_created_dialog.h"
#include "shown_state_follower.h"

namespace tarnwell {

namespace {

// Ties the press to its answers: press stores this value in the notifier and reactTo accepts only
// states that carry it. With two different values the button would ignore its own creation.
constexpr AdhocJobCreationMethod kFromPropertyButton =
    AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON;

}  // namespace

AdhocJobButton::AdhocJobButton(std::shared_ptr<AdhocJobParams> adhocJobParams,
                               std::shared_ptr<const MapPolygon> propertyGeometry)
    : AdhocJobButton(std::move(adhocJobParams), std::move(propertyGeometry), std::nullopt) {
}

AdhocJobButton::AdhocJobButton(std::shared_ptr<AdhocJobParams> adhocJobParams,
                               std::shared_ptr<const MapPolygon> propertyGeometry,
                               std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)),
      adhocJobParams_(std::move(adhocJobParams)),
      propertyGeometry_(std::move(propertyGeometry)) {
    // Label only, in the primary colours.
    connect(showLook(new ActionButtonLook(kLabel, QString(), ActionButtonVariant::primary)),
            &ActionButtonLook::clicked, this, &AdhocJobButton::press);
    new ShownStateFollower(
        this, [](const QWidget* view) { return CreateAdhocJobCubit::of(view); },
        [this](const std::shared_ptr<StateHolderBase>& holder) {
            reactTo(static_cast<CreateAdhocJobCubit&>(*holder));
        });
}

IActionButton* AdhocJobButton::clone() const {
    return new AdhocJobButton(adhocJobParams_, propertyGeometry_, kCloneWidgetKey);
}

void AdhocJobButton::press() {
    const std::shared_ptr<AdhocJobParameterNotifier> notifier =
        sl().get<AdhocJobParameterNotifier>();
    // Clearing has to come first, as it would otherwise wipe what the setters below store.
    notifier->clearAll();
    notifier->setAdhocJobParams(adhocJobParams_);
    notifier->setCreationMethod(kFromPropertyButton);
    // Tests that both values are present, not that they differ from zero, so latitude 0 with
    // longitude 10 is pinned, while a latitude without a longitude is not.
    if (adhocJobParams_->latitude && adhocJobParams_->longitude) {
        notifier->setPinnedLocation(*adhocJobParams_->latitude, *adhocJobParams_->longitude);
    }
    if (const std::shared_ptr<CreateAdhocJobCubit> creation = CreateAdhocJobCubit::of(this)) {
        runDetached(creation->checkAdhocHasBeenCreatedWithinProperty(*propertyGeometry_));
    }
}

void AdhocJobButton::reactTo(CreateAdhocJobCubit& creation) {
    const CreateAdhocJobState& state = creation.state();
    if (state.creationMethod() != kFromPropertyButton) {
        return;
    }
    const std::int64_t erpInstanceId = adhocJobParams_->erpInstanceId;
    switch (state.kind()) {
        case CreateAdhocJobState::Kind::atLeastOneAdhocJobAlreadyCreated:
            AdhocJobFormAlreadyCreatedDialog::present(this, state.message(), *adhocJobParams_,
                                                      kFromPropertyButton);
            break;
        // With no job in the way, the form lookup starts; if it reports a single definition, the
        // next state lands in the case below and the job is created without a further press.
        case CreateAdhocJobState::Kind::noAdhocJobCreated:
            runDetached(creation.getAdhocFormDefinition(kFromPropertyButton, erpInstanceId));
            break;
        case CreateAdhocJobState::Kind::singleFormDefinitionDetected:
            // Guards front(), which is undefined on an empty list.
            if (!state.formDefinitions().empty()) {
                runDetached(creation.createAdhocJob(state.formDefinitions().front(),
                                                    kFromPropertyButton, *adhocJobParams_));
            }
            break;
        default:
            break;
    }
}

}  // namespace tarnwell
