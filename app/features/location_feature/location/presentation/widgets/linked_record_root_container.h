#pragma once

#include <memory>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "linked_record_fields.h"
#include "location_base_root_container.h"

namespace tarnwell {

// The page of a map location that stands for a record of the organisation (a register record,
// an enterprise job): the record's data under the page's label, its contacts and its bookings.
// No actions. Page is the final kind: it names its data label and the record's group, type and
// sub type members.
template <typename Page, typename Record>
class LinkedRecordRootContainer : public LocationBaseRootContainer {
public:
    explicit LinkedRecordRootContainer(std::shared_ptr<Record> record,
                                       Clock clock = quillmere::systemClock())
        : LocationBaseRootContainer(std::move(record), std::move(clock)) {}

    const Record& record() const { return static_cast<const Record&>(location()); }
    // The record's fields as far as its load set them.
    LinkedRecordFields fields() const {
        const Record& source = record();
        return LinkedRecordFields{
            .group = LinkedRecordFields::loaded(source.*Page::kGroup),
            .type = LinkedRecordFields::loaded(source.*Page::kType),
            .subType = LinkedRecordFields::loaded(source.*Page::kSubType),
            .name = LinkedRecordFields::loaded(source.name),
            .description = LinkedRecordFields::loaded(source.description),
            .expiryDate = LinkedRecordFields::loaded(source.expiryDate),
            .issuedDate = LinkedRecordFields::loaded(source.issuedDate),
            .surrenderedDate = LinkedRecordFields::loaded(source.surrenderedDate),
        };
    }

    DrawerTitle* buildTitle() const override { return new DrawerTitle(fields().title()); }
    SectionList buildSectionList() const override {
        return buildLinkedRecordSections(fields(), Page::kDataLabel);
    }
    // On a copy of the record.
    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<Page>(std::make_shared<Record>(record()), clock());
    }

protected:
    std::shared_ptr<RootContainer> copyOnSameRecord() const override {
        return std::make_shared<Page>(std::static_pointer_cast<Record>(sharedLocation()), clock());
    }
};

}  // namespace tarnwell
