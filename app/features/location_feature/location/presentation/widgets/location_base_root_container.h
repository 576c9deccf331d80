#pragma once

#include <memory>
#include <vector>

#include "core/presentation/json_output_definition_mapper/item.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "quillmere/src/arg_processors/clock.h"

namespace tarnwell {

struct ContactWithTypeModel;
class JobResourceBookingModel;
struct LinkedRecordFields;

// The page of a location-like record (a plain location, a register record, an enterprise job):
// the shared row builders of their bodies and, as its own body, that of a plain location. The
// record is shared with rotated copies; the body is built once per initialisation. The clock
// says when "now" is for the bookings.
class LocationBaseRootContainer : public RootContainerOf<std::shared_ptr<LocationModel>> {
    Q_OBJECT
public:
    using Clock = quillmere::Clock;
    using SectionList = InfoDetailsContainer::SectionList;
    using SectionBoxList = IInfoSection::SectionBoxList;
    using ElementContentList = ISectionBox::ElementContentList;

    // Whether a contact without a type still gets its "Type :" row.
    enum class ContactTypeRow { whenNotEmpty, always };

    static inline const QString kGeneralLabel = QStringLiteral("General");
    static inline const QString kAttributesLabel = QStringLiteral("Attributes");
    static inline const QString kNoAttributesLabel = QStringLiteral("No Attributes");
    static inline const QString kContactsLabel = QStringLiteral("Linked/Related Contacts");
    static inline const QString kHtmlAttributeType = QStringLiteral("Html (Text)");

    explicit LocationBaseRootContainer(std::shared_ptr<LocationModel> location,
                                       Clock clock = quillmere::systemClock());

    const LocationModel& location() const { return *containerData(); }
    const std::shared_ptr<LocationModel>& sharedLocation() const { return containerData(); }
    const Clock& clock() const { return clock_; }

    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    // Record pages have no actions.
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // A page of the same kind on the same record, initialised for the host after the screen
    // turned: its close button closes that host for this kind.
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;

    // The sections of the body, from the record as it is now.
    virtual SectionList buildSectionList() const;
    // The sections of the last body built.
    const SectionList& sectionList() const { return sectionList_; }

    // The job page's row of an output-definition item.
    static std::shared_ptr<IElementContent> processItem(Item& item);
    // The contacts section of the record's contacts, when it has any.
    void insertContactsSection(SectionList& sections) const;
    static void insertContactsSection(const std::vector<ContactWithTypeModel>& contacts,
                                      SectionList& sections, ContactTypeRow typeRow);
    // The completed and upcoming booking sections of the record's bookings.
    void insertJobResourceBookingSection(SectionList& sections) const;

    // A number as the panels print it, with the unit after a blank.
    static QString measureText(double value, const QString& unit);

protected:
    // A new page of this kind on this very record, not initialised.
    virtual std::shared_ptr<RootContainer> copyOnSameRecord() const = 0;
    // The plain location's "General", "Attributes" or "No Attributes", and timestamp sections.
    SectionList buildPlainLocationSections() const;
    void buildTimestampSection(SectionList& sections) const;
    // A register's or an enterprise job's body: its data section, contacts and bookings.
    SectionList buildLinkedRecordSections(const LinkedRecordFields& fields,
                                          const QString& dataLabel) const;

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;

    Clock clock_;
    SectionList sectionList_;
};

}  // namespace tarnwell
