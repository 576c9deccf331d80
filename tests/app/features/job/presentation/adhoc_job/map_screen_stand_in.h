/*
 * Drives the creation cubit the way a map screen would, so tests can run the whole flow without
 * one. A press method refills the notifier and starts a cubit operation; each state change then
 * comes back through the connection to react, which either starts the next operation or writes
 * down what the user would see. Tests wait for the settled flag and then read the records. The
 * flag is not cleared here, so a test that goes on after a modal must reset it first.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/presentation/json_output_definition_mapper/item.h"
#include "core/presentation/utils/detached_task.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"

namespace tarnwell::testing {

// Plays the map screen's side of an adhoc job's creation: its plus button, a property's
// "Create Job" action, and its answers to the creation's states, which it writes down as what
// the user would see.
class MapScreenStandIn {
public:
    MapScreenStandIn(std::shared_ptr<CreateAdhocJobCubit> creation,
                     std::shared_ptr<AdhocJobParameterNotifier> notifier, std::int64_t instance,
                     std::int64_t user)
        : creation_(std::move(creation)),
          notifier_(std::move(notifier)),
          instance_(instance),
          user_(user) {
        // The lambda captures this and the connect call has no context object, so Qt will not drop
        // the connection by itself when this object goes.
        connection_ = QObject::connect(creation_.get(), &StateHolderBase::stateChanged,
                                       [this] { react(creation_->state()); });
    }
    ~MapScreenStandIn() { QObject::disconnect(connection_); }
    // A copy would share the connection handle while the lambda still pointed at the first object,
    // and destroying either would cut the connection.
    MapScreenStandIn(const MapScreenStandIn&) = delete;
    MapScreenStandIn& operator=(const MapScreenStandIn&) = delete;

    // The answer to "There is already a job created from this property"; none leaves it open.
    std::optional<bool> answerToAlreadyCreated;
    // What the user saw, in order.
    QStringList seen;
    // Opens the modal with the definitions offered; none only writes it down.
    std::function<void(std::vector<AdhocFormModel>)> openModal;
    // Every state, taken as it came: the answers to a state start the next operation at once,
    // so a listener after this one would read a later state.
    std::vector<CreateAdhocJobState> states;
    // Set once the flow waits for the user or has ended.
    bool settled = false;

    // Returns as soon as the search for forms is started; its outcome comes later as a state.
    // Without a pin the params carry no location, and the user has to set one through the modal.
    void pressPlusButton(std::optional<std::pair<double, double>> pin = std::nullopt) {
        // Clears first, so that a form or pin from an earlier run cannot be preselected in this
        // one.
        notifier_->clearAll();
        AdhocJobParams params;
        params.erpInstanceId = instance_;
        params.userId = user_;
        params.detailItems.push_back(Item::fromJson(Json::parse(
            R"({"Label":"Scheduled Time","Value":"2025-03-14T23:30:00.000","ItemType":"DateTime"})")));
        if (pin) {
            params.setPinnedLocation(pin->first, pin->second);
        }
        notifier_->setAdhocJobParams(std::move(params));
        notifier_->setCreationMethod(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
        runDetached(creation_->getAdhocFormDefinition(
            AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON, instance_));
    }

    void pressCreateJobOfProperty(AdhocJobParams params, MapPolygon polygon) {
        notifier_->clearAll();
        // The coordinates are copied out before params is moved from below. A property without
        // them is pinned at 0, 0.
        const double latitude = params.latitude.value_or(0);
        const double longitude = params.longitude.value_or(0);
        notifier_->setAdhocJobParams(std::move(params));
        notifier_->setCreationMethod(AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON);
        notifier_->setPinnedLocation(latitude, longitude);
        // The property flow first asks whether a job exists there; the form definitions are
        // requested only from the answer to that check.
        runDetached(creation_->checkAdhocHasBeenCreatedWithinProperty(std::move(polygon)));
    }

private:
    using Kind = CreateAdhocJobState::Kind;

    static QString namesOf(const std::vector<AdhocFormModel>& definitions) {
        QStringList names;
        for (const AdhocFormModel& definition : definitions) {
            names << definition.name;
        }
        return names.join(QStringLiteral(", "));
    }

    void react(const CreateAdhocJobState& state) {
        // The state is recorded before the switch, because a case below may start an operation
        // that emits the next state.
        states.push_back(state);
        const bool fromProperty =
            state.creationMethod() == AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON;
        switch (state.kind()) {
            case Kind::noFormDefinitionDetected:
                end(QStringLiteral("alert: No form definition detected"));
                break;
            case Kind::singleFormDefinitionDetected:
                // A property with just one form needs no modal, so its job is created straight
                // away. The plus button shows the modal even then, as the user may still have to
                // set a pin.
                if (fromProperty) {
                    runDetached(creation_->createAdhocJob(state.formDefinitions().front(),
                                                          state.creationMethod(),
                                                          *notifier_->adhocJobParams()));
                    break;
                }
                // The form goes into the notifier before the modal opens, so that the modal finds
                // it already chosen.
                notifier_->setFormDefinition(state.formDefinitions().front());
                showModal(state.formDefinitions());
                break;
            case Kind::multipleFormDefinitionDetected:
                showModal(state.formDefinitions());
                break;
            // Not an end: settled stays as it is until createdSuccess or createdFailed follows.
            case Kind::creating:
                seen << QStringLiteral("job layer shown");
                break;
            case Kind::createdSuccess:
                // A success state without a job is written down as id 0 instead of dereferencing
                // an empty value.
                end(QStringLiteral("job opened: %1").arg(state.job() ? state.job()->id : 0));
                break;
            case Kind::createdFailed:
                end(QStringLiteral("alert: ") + state.message());
                break;
            // No job stands in the way, so the property flow goes on to its forms. For another
            // creation method the state is ignored and settled does not change.
            case Kind::noAdhocJobCreated:
                if (fromProperty) {
                    runDetached(creation_->getAdhocFormDefinition(
                        AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON,
                        notifier_->adhocJobParams()->erpInstanceId));
                }
                break;
            case Kind::atLeastOneAdhocJobAlreadyCreated:
                answerAlreadyCreated(state);
                break;
            case Kind::initial:
            case Kind::checkingFormDefinitionExistence:
                break;
        }
    }

    // Three outcomes: with no answer set, the dialog's message is recorded and the flow waits; No
    // ends it; Yes continues with the same request as when no job was found.
    void answerAlreadyCreated(const CreateAdhocJobState& state) {
        if (!answerToAlreadyCreated) {
            end(QStringLiteral("dialog: ") + state.message());
            return;
        }
        seen << QStringLiteral("dialog: ") + (*answerToAlreadyCreated ? "Yes" : "No");
        if (!*answerToAlreadyCreated) {
            settled = true;
            return;
        }
        runDetached(creation_->getAdhocFormDefinition(
            AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON,
            notifier_->adhocJobParams()->erpInstanceId));
    }

    void showModal(const std::vector<AdhocFormModel>& definitions) {
        // The modal is recorded and settled set before the callback runs, so whatever the callback
        // triggers finds this step already closed.
        end(QStringLiteral("modal: ") + namesOf(definitions));
        if (openModal) {
            openModal(definitions);
        }
    }

    void end(const QString& what) {
        seen << what;
        settled = true;
    }

    std::shared_ptr<CreateAdhocJobCubit> creation_;
    std::shared_ptr<AdhocJobParameterNotifier> notifier_;
    std::int64_t instance_;
    std::int64_t user_;
    QMetaObject::Connection connection_;
};

}  // namespace tarnwell::testing
