#pragma once

#include <cstdint>
#include <optional>

#include "location_base_root_container.h"

namespace tarnwell {

// The page of a plain location. Opened from a job's location map it carries the job's values
// and may offer "Request an Update"; opened from the main map it carries none of them.
class LocationDetailsRootContainer final : public LocationBaseRootContainer {
    Q_OBJECT
public:
    // What only the job's location map supplies.
    struct JobValues {
        std::optional<std::int64_t> jobId;
        // The job's request-for-change form reference, JSON text; never read here.
        std::optional<QString> editLocationSharedDefinitionKey;
        std::optional<bool> supportsRequestForChange;
        std::optional<std::int64_t> locationId;
        std::optional<std::int64_t> locationTypeId;
        std::optional<QString> locationTypeName;
    };

    explicit LocationDetailsRootContainer(std::shared_ptr<LocationModel> location,
                                          JobValues jobValues = {},
                                          Clock clock = quillmere::systemClock());

    const JobValues& jobValues() const { return jobValues_; }
    // A job, its key, a type that takes requests for change and a location id of 1 or more.
    bool offersRequestAnUpdate() const;

    DrawerTitle* buildTitle() const override;
    // Starts the list afresh with "Request an Update" when it is offered.
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // On a copy of the location, with the same values.
    std::shared_ptr<RootContainer> clone() const override;
    bool isReinitialisedOnBack() const override { return true; }

protected:
    std::shared_ptr<RootContainer> copyOnSameRecord() const override;

private:
    JobValues jobValues_;
};

}  // namespace tarnwell
