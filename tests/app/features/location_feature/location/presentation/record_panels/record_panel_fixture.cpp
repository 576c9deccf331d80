/*
 * Builds register and enterprise job records in memory and turns a page's sections into lines of
 * text, so tests can compare a whole page with a list of strings. The two record builders share
 * one template that fills the common fields, then add the id of their own kind. On the reading
 * side describeAll writes a heading per section and takes the rows from rowsOf, which passes each
 * row to describeRow. The helpers keep no state between calls.
 */
#include "record_panel_fixture.h"

#include "core/presentation/widgets/figma/html_element_content.h"
#include "core/presentation/widgets/figma/i_info_section.h"

namespace tarnwell::testing {

namespace {

// Record must be constructible from a MapLocation and have the settable fields used here. Fields
// without a value are set to nullopt explicitly instead of being left untouched, as part of the
// state a loaded record has.
template <typename Record>
std::shared_ptr<Record> loadedRecord(
    std::vector<LocationAttributWithLocationTypeAttribute> attributes,
    std::vector<ContactWithTypeModel> contacts, std::vector<JobResourceBookingModel> bookings) {
    auto record = std::make_shared<Record>(LocationModel::MapLocation{.id = 301});
    record->locationId = 301;
    record->attributes = std::move(attributes);
    record->contacts.set(std::move(contacts));
    record->resourceBookings.set(std::move(bookings));
    record->name.set(std::nullopt);
    record->description.set(std::nullopt);
    record->issuedDate.set(std::nullopt);
    record->expiryDate.set(std::nullopt);
    record->surrenderedDate.set(std::nullopt);
    return record;
}

}  // namespace

QString RecordPanelTest::describeRow(const IElementContent& row) {
    // HTML rows are picked out before the inherited describe() sees them, so a test can tell them
    // from plain text. The value keeps its tags.
    if (dynamic_cast<const HtmlElementContent*>(&row) != nullptr) {
        return QStringLiteral("Html ") + row.nameWidget()->name() + QStringLiteral(" = ")
               + row.valueWidget()->description();
    }
    return describe(row);
}

QStringList RecordPanelTest::rowsOf(const QList<std::shared_ptr<IInfoSection>>& sections) {
    QStringList rows;
    for (const std::shared_ptr<IInfoSection>& section : sections) {
        for (const std::shared_ptr<ISectionBox>& box : section->sectionBoxList()) {
            for (const std::shared_ptr<IElementContent>& row : box->elementContentList()) {
                rows << describeRow(*row);
            }
        }
    }
    return rows;
}

QStringList RecordPanelTest::describeAll(const QList<std::shared_ptr<IInfoSection>>& sections) {
    QStringList lines;
    for (const std::shared_ptr<IInfoSection>& section : sections) {
        // Both helpers take lists, so each section goes in as a list of one; that keeps its rows
        // directly under its own heading. A section with two rows gives three lines.
        lines << describe({section});
        for (const QString& row : rowsOf({section})) {
            lines << QStringLiteral("  ") + row;
        }
    }
    return lines;
}

LocationAttributWithLocationTypeAttribute RecordPanelTest::attribute(const char* name,
                                                                     const char* value,
                                                                     const char* type) {
    // Name and type belong to the location type's half of the pair, the value to the location's
    // half.
    LocationAttributWithLocationTypeAttribute pair;
    pair.locationAttribute.value = QString::fromUtf8(value);
    pair.locationTypeAttribute.name = QString::fromUtf8(name);
    pair.locationTypeAttribute.type = QString::fromUtf8(type);
    return pair;
}

ContactWithTypeModel RecordPanelTest::contact(const char* fullName, const char* contactType,
                                              std::optional<std::vector<const char*>> phones,
                                              std::optional<std::vector<const char*>> emails) {
    ContactWithTypeModel model;
    model.fullName = QString::fromUtf8(fullName);
    model.contactType = QString::fromUtf8(contactType);
    // No list and an empty list stay different: nullopt leaves the model's field unset, while an
    // empty vector creates a list with no entries.
    if (phones) {
        model.phoneNumbers.emplace();
        for (const char* number : *phones) {
            ContactPhone phone;
            phone.phoneNumber = QString::fromUtf8(number);
            model.phoneNumbers->push_back(phone);
        }
    }
    if (emails) {
        model.emailAddresses.emplace();
        for (const char* address : *emails) {
            ContactEmail email;
            email.email = QString::fromUtf8(address);
            model.emailAddresses->push_back(email);
        }
    }
    return model;
}

std::shared_ptr<RegisterMapLocationModel> RecordPanelTest::registerRecord(
    std::vector<LocationAttributWithLocationTypeAttribute> attributes,
    std::vector<ContactWithTypeModel> contacts, std::vector<JobResourceBookingModel> bookings) {
    auto record = loadedRecord<RegisterMapLocationModel>(std::move(attributes), std::move(contacts),
                                                         std::move(bookings));
    // This is the register's own id, apart from the location id 301 that the template sets.
    record->registerId.set(41);
    return record;
}

std::shared_ptr<EnterpriseJobMapLocationModel> RecordPanelTest::enterpriseJob(
    std::vector<LocationAttributWithLocationTypeAttribute> attributes,
    std::vector<ContactWithTypeModel> contacts, std::vector<JobResourceBookingModel> bookings) {
    auto record = loadedRecord<EnterpriseJobMapLocationModel>(
        std::move(attributes), std::move(contacts), std::move(bookings));
    record->enterpriseJobId.set(52);
    return record;
}

}  // namespace tarnwell::testing
