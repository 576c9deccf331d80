#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/presentation/state/state_holder.h"
#include "core/utils/i_delay.h"
#include "create_adhoc_job_state.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

class QWidget;

namespace tarnwell {

class IFormService;
class IJobService;

// The creation of an adhoc job, shared by the map, the property panel, the pin-location screen,
// the "New Job" modal and its dialog. Every state is emitted, equal or not.
class CreateAdhocJobCubit : public StateHolder<CreateAdhocJobState> {
public:
    static inline const QString kFailurePrefix = QStringLiteral("Failed to create Adhoc Job ");
    static inline const QString kAlreadyCreatedMessage = QStringLiteral(
        "There is already a job created from this property. Are you sure you want "
        "to create another?");
    // The created state follows the stored job after this pause.
    static constexpr std::chrono::milliseconds kCreatedPause{200};

    CreateAdhocJobCubit(std::shared_ptr<IJobService> jobService,
                        std::shared_ptr<IFormService> formService,
                        std::shared_ptr<IDelay> delay = nullptr);

    // Checking, then none, one or several definitions of the instance. A failed read throws.
    [[nodiscard]] QCoro::Task<void> getAdhocFormDefinition(AdhocJobCreationMethod creationMethod,
                                                           std::int64_t erpInstanceId);
    // Creating, then created with the stored job, or failed with the failure's text after
    // reporting it; never throws.
    [[nodiscard]] QCoro::Task<void> createAdhocJob(
        AdhocFormModel definition, std::optional<AdhocJobCreationMethod> creationMethod,
        AdhocJobParams params);
    // Whether the property already has an adhoc job, for its "Create Job" action. A failed read
    // throws.
    [[nodiscard]] QCoro::Task<void> checkAdhocHasBeenCreatedWithinProperty(MapPolygon polygon);

    // The holder provided above the view; nothing when no provider is there or none can be had.
    static std::shared_ptr<CreateAdhocJobCubit> of(const QWidget* context);

private:
    std::shared_ptr<IJobService> jobService_;
    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<IDelay> delay_;
};

}  // namespace tarnwell
