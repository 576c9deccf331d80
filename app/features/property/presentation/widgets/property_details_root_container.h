#pragma once

#include <memory>

#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"
#include "features/property/domain/models/property_model.h"
#include "quillmere/src/arg_processors/clock.h"

namespace tarnwell {

// The page of a property selected on the main map: its address, size, owner and legal
// description, its contacts and, when adhoc jobs can be made, "Create Job". Closing it also
// clears the map's property selection. The clock gives the job's scheduled time.
class PropertyDetailsRootContainer final : public RootContainerOf<PropertyModel> {
    Q_OBJECT
public:
    using Clock = quillmere::Clock;
    using SectionList = InfoDetailsContainer::SectionList;

    static inline const QString kTitle = QStringLiteral("Property Details");
    static inline const QString kEntityType = QStringLiteral("Property");
    static inline const QString kScheduledTime = QStringLiteral("Scheduled Time");

    PropertyDetailsRootContainer(PropertyModel property, bool canCreateAdhocJob,
                                 Clock clock = quillmere::systemClock());

    bool canCreateAdhocJob() const { return canCreateAdhocJob_; }

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    // Starts the list afresh with "Create Job" when adhoc jobs can be made.
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // On a copy of the property.
    std::shared_ptr<RootContainer> clone() const override;
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;

    SectionList buildSectionList() const;
    const SectionList& sectionList() const { return sectionList_; }
    // The new job's parameters as of now: the property, the registration's ids, the scheduled
    // time and the form's first answers. Throws std::logic_error without a registration.
    AdhocJobParams adhocJobParams() const;

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;

    bool canCreateAdhocJob_;
    Clock clock_;
    SectionList sectionList_;
};

}  // namespace tarnwell
