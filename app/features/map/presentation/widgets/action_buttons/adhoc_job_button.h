#pragma once

#include <memory>

#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

namespace tarnwell {

class CreateAdhocJobCubit;

// "Create Job" on a property's page: starts an adhoc job at the property, asking first when
// one of the user's adhoc jobs already lies inside it. While shown it follows the shared
// creation and carries on the road of its own presses only: asking again, looking up the job
// forms, and creating the job at once when there is a single one. The map screen handles the
// other outcomes.
class AdhocJobButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Create Job");

    // The params and the outline are shared with every copy.
    AdhocJobButton(std::shared_ptr<AdhocJobParams> adhocJobParams,
                   std::shared_ptr<const MapPolygon> propertyGeometry);

    const std::shared_ptr<AdhocJobParams>& adhocJobParams() const { return adhocJobParams_; }
    const std::shared_ptr<const MapPolygon>& propertyGeometry() const { return propertyGeometry_; }
    IActionButton* clone() const override;

    void press();

private:
    AdhocJobButton(std::shared_ptr<AdhocJobParams> adhocJobParams,
                   std::shared_ptr<const MapPolygon> propertyGeometry,
                   std::optional<QString> viewKey);

    void reactTo(CreateAdhocJobCubit& creation);

    std::shared_ptr<AdhocJobParams> adhocJobParams_;
    std::shared_ptr<const MapPolygon> propertyGeometry_;
};

}  // namespace tarnwell
