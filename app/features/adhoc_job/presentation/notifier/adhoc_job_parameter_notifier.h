#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/adhoc_job/domain/models/adhoc_job_creation_method.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

namespace tarnwell {

// The adhoc job being made, held between the map, the pin-location screen and the "New Job"
// modal; one for the application.
class AdhocJobParameterNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<double>& pinnedLatitude() const { return pinnedLatitude_; }
    const std::optional<double>& pinnedLongitude() const { return pinnedLongitude_; }
    bool hasPinnedLocation() const { return pinnedLatitude_ && pinnedLongitude_; }
    const std::optional<AdhocFormModel>& selectedFormDefinition() const {
        return selectedFormDefinition_;
    }
    const std::optional<AdhocJobCreationMethod>& creationMethod() const { return creationMethod_; }
    std::shared_ptr<const AdhocJobParams> adhocJobParams() const { return adhocJobParams_; }
    // The params in place, for the pin-location screen to set their position; null until set.
    const std::shared_ptr<AdhocJobParams>& adhocJobParams() { return adhocJobParams_; }

    // Both tell the listeners.
    void setPinnedLocation(double latitude, double longitude);
    void setFormDefinition(AdhocFormModel definition);
    // Neither tells the listeners.
    void setCreationMethod(AdhocJobCreationMethod method) { creationMethod_ = method; }
    void setAdhocJobParams(AdhocJobParams params) {
        adhocJobParams_ = std::make_shared<AdhocJobParams>(std::move(params));
    }
    // Holds the caller's params themselves, so that a pin set here reaches every holder.
    void setAdhocJobParams(std::shared_ptr<AdhocJobParams> params) {
        adhocJobParams_ = std::move(params);
    }
    // Forgets the pin, the chosen definition and the creation method without telling the
    // listeners; the params stay until they are replaced.
    void clearAll();

signals:
    void changed();

private:
    std::optional<double> pinnedLatitude_;
    std::optional<double> pinnedLongitude_;
    std::optional<AdhocFormModel> selectedFormDefinition_;
    std::optional<AdhocJobCreationMethod> creationMethod_;
    std::shared_ptr<AdhocJobParams> adhocJobParams_;
};

}  // namespace tarnwell
