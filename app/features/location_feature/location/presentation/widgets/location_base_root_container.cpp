/*
 * Turns a location-like record into the sections of a drawer or window page. Small helpers make
 * name and value rows, the rows collect in a list, and the list becomes a section. There are two
 * bodies: the plain one with general data, attributes and timestamps, and the linked-record one
 * with a data section, contacts and bookings. buildDetailsContainer gets the body from the virtual
 * buildSectionList and keeps it, while rotation makes a second page on the same record and
 * initialises it for the new host. Contacts and bookings are set by a later load, so they are read
 * only after an isSet check.
 */
#include "location_base_root_container.h"

#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_name_widget.h"
#include "core/presentation/widgets/figma/default_section_box.h"
#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/email_list_element_content.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/general_section.h"
#include "core/presentation/widgets/figma/html_element_content.h"
#include "core/presentation/widgets/figma/name_widget.h"
#include "core/presentation/widgets/figma/phone_list_element_content.h"
#include "core/presentation/widgets/figma/timestamp_name_widget.h"
#include "core/presentation/widgets/figma/timestamp_section.h"
#include "core/presentation/widgets/figma/timestamp_section_box.h"
#include "core/presentation/widgets/figma/timestamp_value_widget.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/job_resource_booking/presentation/widgets/job_resource_booking_sections.h"
#include "linked_record_fields.h"
#include "quillmere/src/core/decimal_text.h"

namespace tarnwell {

namespace {

using ElementContentList = LocationBaseRootContainer::ElementContentList;

// Makes the row even for an empty value; leaving out empty fields is up to the callers.
std::shared_ptr<IElementContent> locationPlainRow(const QString& name, const QString& value) {
    return std::make_shared<DefaultElementContent>(
        std::make_shared<DefaultNameWidget>(name),
        std::make_shared<DefaultValueWidget>(value, FigmaColors::kValueText));
}

std::shared_ptr<IElementContent> locationHtmlRow(const QString& name, const QString& value) {
    return std::make_shared<HtmlElementContent>(
        std::make_shared<DefaultNameWidget>(name),
        std::make_shared<DefaultValueWidget>(value, FigmaColors::kValueText));
}

// Treats absent and empty text alike, so a row with nothing to show is left out. Text of blanks
// alone still counts as text.
bool hasLocationText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Present and above zero; not a number is neither.
bool isPositiveMeasure(const std::optional<double>& value) {
    return value && *value > 0;
}

// Puts all rows into one box of one section. Without rows it adds nothing, so callers can pass
// their list unchecked and no bare heading appears.
void addLocationSection(const QString& label, const ElementContentList& rows,
                        LocationBaseRootContainer::SectionList& sections) {
    if (rows.isEmpty()) {
        return;
    }
    sections << std::make_shared<GeneralSection>(
        true, DefaultSectionLabel(label),
        IInfoSection::SectionBoxList{std::make_shared<DefaultSectionBox>(rows)});
}

// Collects only the fields that have something to show, in a fixed order. A location with no label
// or notes, an area of 0 and a distance of 3 yields just the "Distance:" row.
ElementContentList generalRowsOf(const LocationModel& location) {
    ElementContentList rows;
    if (hasLocationText(location.label)) {
        rows << locationPlainRow(QStringLiteral("Label:"), *location.label);
    }
    if (hasLocationText(location.notes)) {
        rows << locationPlainRow(QStringLiteral("Notes:"), *location.notes);
    }
    if (isPositiveMeasure(location.area)) {
        rows << locationPlainRow(
            QStringLiteral("Area:"),
            LocationBaseRootContainer::measureText(*location.area, QStringLiteral("sqm")));
    }
    if (isPositiveMeasure(location.distance)) {
        rows << locationPlainRow(
            QStringLiteral("Distance:"),
            LocationBaseRootContainer::measureText(*location.distance, QStringLiteral("m")));
    }
    return rows;
}

QString attributeNameOf(const LocationAttributWithLocationTypeAttribute& attribute) {
    return attribute.locationTypeAttribute.name + QLatin1Char(':');
}

// The row of a date that the record has, as the job page shows a date item.
void addLinkedRecordDate(const QString& label, const std::optional<DateTime>& date,
                         ElementContentList& rows) {
    // A record without this date gets no row, so the caller can pass all three dates
    // unconditionally.
    if (!date) {
        return;
    }
    Item item;
    item.label = label;
    // An item carries its value as JSON, so the date goes in as text; the item type set below
    // marks it as a date.
    item.value = Json(date->toString().toStdString());
    item.itemType = SectionItemType::date;
    // processItem takes the item by non-const reference, which is why it is built as a named
    // local.
    rows << LocationBaseRootContainer::processItem(item);
}

// Builds the data rows from the record's own fields. Group, type and sub type are plain strings
// that stay empty until loaded, so the emptiness checks also cover a record whose load is not
// complete.
ElementContentList linkedRecordRowsOf(const LinkedRecordFields& fields) {
    ElementContentList rows;
    if (hasLocationText(fields.name)) {
        rows << locationPlainRow(QStringLiteral("Name:"), *fields.name);
    }
    if (hasLocationText(fields.description)) {
        rows << locationHtmlRow(QStringLiteral("Description:"), *fields.description);
    }
    if (!fields.group.isEmpty()) {
        rows << locationPlainRow(QStringLiteral("Group:"), fields.group);
    }
    if (!fields.type.isEmpty()) {
        rows << locationPlainRow(QStringLiteral("Type:"), fields.type);
    }
    if (!fields.subType.isEmpty()) {
        rows << locationPlainRow(QStringLiteral("Sub Type:"), fields.subType);
    }
    addLinkedRecordDate(QStringLiteral("Expiry date"), fields.expiryDate, rows);
    addLinkedRecordDate(QStringLiteral("Issue date"), fields.issuedDate, rows);
    addLinkedRecordDate(QStringLiteral("Surrendered date"), fields.surrenderedDate, rows);
    return rows;
}

QStringList phoneNumbersOf(const ContactWithTypeModel& contact) {
    QStringList numbers;
    // value_or returns a vector by value, and the loop keeps that vector alive until it ends. A
    // contact without a phone list gives an empty result.
    for (const ContactPhone& phone : contact.phoneNumbers.value_or(std::vector<ContactPhone>())) {
        numbers << phone.phoneNumber;
    }
    return numbers;
}

QStringList emailAddressesOf(const ContactWithTypeModel& contact) {
    QStringList addresses;
    for (const ContactEmail& email : contact.emailAddresses.value_or(std::vector<ContactEmail>())) {
        addresses << email.email;
    }
    return addresses;
}

// Appends one contact as a block of rows: name, type if wanted, phone and email. Two contacts that
// both have a type give 4 + 1 + 4 = 9 rows, the middle one being the blank separator; without
// types and under whenNotEmpty they give 3 + 1 + 3 = 7.
void addContactRows(const ContactWithTypeModel& contact,
                    LocationBaseRootContainer::ContactTypeRow typeRow, ElementContentList& rows) {
    // Rows already present mean that an earlier contact was added, so a blank row separates the
    // two. This holds only while the list contains nothing but contact rows.
    if (!rows.isEmpty()) {
        rows << std::make_shared<DefaultElementContent>(
            std::make_shared<NameWidget>(QString()),
            std::make_shared<DefaultValueWidget>(QString()));
    }
    rows << locationPlainRow(QStringLiteral("Full Name :"), contact.fullName);
    if (typeRow == LocationBaseRootContainer::ContactTypeRow::always
        || !contact.contactType.isEmpty()) {
        rows << locationPlainRow(QStringLiteral("Type :"), contact.contactType);
    }
    // The phone and email rows are added even when the contact has no numbers or addresses, unlike
    // the type row.
    rows << std::make_shared<PhoneListElementContent>(
        std::make_shared<DefaultNameWidget>(QStringLiteral("Phone :")),
        std::make_shared<PhoneListValueWidget>(phoneNumbersOf(contact)));
    rows << std::make_shared<EmailListElementContent>(
        std::make_shared<DefaultNameWidget>(QStringLiteral("Email :")),
        std::make_shared<EmailListValueWidget>(emailAddressesOf(contact)));
}

// What a later load set on the record, or nothing before.
template <typename T>
std::vector<T> loadedListOf(const WriteOnce<std::vector<T>>& field) {
    // The unset case must be tested before get(); here it counts as an empty list, so a page can
    // be built before the load is done.
    return field.isSet() ? field.get() : std::vector<T>();
}

}  // namespace

LocationBaseRootContainer::LocationBaseRootContainer(std::shared_ptr<LocationModel> location,
                                                     Clock clock)
    : RootContainerOf(std::move(location)), clock_(std::move(clock)) {
}

QString LocationBaseRootContainer::measureText(double value, const QString& unit) {
    return quillmere::decimalText(value) + QLatin1Char(' ') + unit;
}

// Builds the sections afresh from the record's present state. They are stored before the container
// is made, so sectionList() refers to the same section objects that the container was given.
IDetailsContainer* LocationBaseRootContainer::buildDetailsContainer(QWidget* context) {
    sectionList_ = buildSectionList();
    return new InfoDetailsContainer(sectionList_, context);
}

// Clears rather than doing nothing, so that buttons added earlier do not stay on the page. Kinds
// with actions override this.
void LocationBaseRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                                 std::shared_ptr<IDetailsWidget>) {
    clearActionButtons();
}

// Both rotation entry points end here. The new page shares the record instead of copying it, so
// data that a load sets on the record later is there for both pages.
std::shared_ptr<RootContainer> LocationBaseRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    std::shared_ptr<RootContainer> page = copyOnSameRecord();
    auto* closeButton =
        new DefaultCloseButton(ICloseButton::closingWithTypeChecking(host, page->type()));
    // The host is moved only in this last use; the close button above was given its own copy of
    // the pointer.
    page->initRootContainer(context, closeButton, std::move(host));
    return page;
}

// The window pointer converts to the general details widget, so windows and drawers take the same
// path.
std::shared_ptr<RootContainer> LocationBaseRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer> LocationBaseRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

// The default body is that of a plain location; pages for linked records override it.
LocationBaseRootContainer::SectionList LocationBaseRootContainer::buildSectionList() const {
    return buildPlainLocationSections();
}

std::shared_ptr<IElementContent> LocationBaseRootContainer::processItem(Item& item) {
    // Only the file and map items read their job; the record pages pass none of those.
    static const JobModel kNoJob;
    return JobDetailsRootContainer::processItem(item, kNoJob);
}

// Builds the sections in display order, with the timestamps last. Attribute rows appear even when
// their value is empty, whereas general rows need content.
LocationBaseRootContainer::SectionList LocationBaseRootContainer::buildPlainLocationSections()
    const {
    SectionList sections;
    const ElementContentList general = generalRowsOf(location());
    addLocationSection(kGeneralLabel, general, sections);
    ElementContentList attributes;
    for (const LocationAttributWithLocationTypeAttribute& attribute : location().attributes) {
        attributes << locationPlainRow(attributeNameOf(attribute),
                                       attribute.locationAttribute.value);
    }
    addLocationSection(kAttributesLabel, attributes, sections);
    // The placeholder needs both lists to be empty. A location with a label but no attributes
    // shows "General" alone, without "No Attributes".
    if (general.isEmpty() && attributes.isEmpty()) {
        sections << std::make_shared<GeneralSection>(true, DefaultSectionLabel(kNoAttributesLabel),
                                                     SectionBoxList());
    }
    buildTimestampSection(sections);
    return sections;
}

// Shows the dates as the text the record holds, without parsing them. Either one is enough for the
// section; with neither, nothing is added.
void LocationBaseRootContainer::buildTimestampSection(SectionList& sections) const {
    ElementContentList rows;
    const auto addTimestamp = [&rows](const QString& name, const std::optional<QString>& text) {
        if (hasLocationText(text)) {
            rows << std::make_shared<DefaultElementContent>(
                std::make_shared<TimestampNameWidget>(name),
                std::make_shared<TimestampValueWidget>(*text));
        }
    };
    addTimestamp(QStringLiteral("Open date:"), location().openDate);
    addTimestamp(QStringLiteral("Last modified at:"), location().modifiedOn);
    if (rows.isEmpty()) {
        return;
    }
    sections << std::make_shared<TimestampSection>(
        false, DefaultSectionLabel(QString()),
        SectionBoxList{std::make_shared<TimestampSectionBox>(rows)});
}

// Attributes take precedence over the record's own fields: a single attribute is enough for the
// data section to list attributes only, and the fields serve when there are none. Either way the
// section has the label the page passes in.
LocationBaseRootContainer::SectionList LocationBaseRootContainer::buildLinkedRecordSections(
    const LinkedRecordFields& fields, const QString& dataLabel) const {
    SectionList sections;
    if (!location().attributes.empty()) {
        ElementContentList rows;
        for (const LocationAttributWithLocationTypeAttribute& attribute : location().attributes) {
            // The match is exact and case-sensitive, so an attribute type spelled differently from
            // kHtmlAttributeType gets a plain row.
            const bool isHtml = attribute.locationTypeAttribute.type == kHtmlAttributeType;
            rows << (isHtml ? locationHtmlRow(attributeNameOf(attribute),
                                              attribute.locationAttribute.value)
                            : locationPlainRow(attributeNameOf(attribute),
                                               attribute.locationAttribute.value));
        }
        addLocationSection(dataLabel, rows, sections);
    } else {
        addLocationSection(dataLabel, linkedRecordRowsOf(fields), sections);
    }
    insertContactsSection(sections);
    insertJobResourceBookingSection(sections);
    return sections;
}

void LocationBaseRootContainer::insertContactsSection(SectionList& sections) const {
    // Contacts that are not loaded yet count as none. On record pages a contact with an empty type
    // gets no type row.
    insertContactsSection(loadedListOf(location().contacts), sections,
                          ContactTypeRow::whenNotEmpty);
}

void LocationBaseRootContainer::insertContactsSection(
    const std::vector<ContactWithTypeModel>& contacts, SectionList& sections,
    ContactTypeRow typeRow) {
    // One list collects the rows of all contacts, because addContactRows tells from it whether a
    // separator is due.
    ElementContentList rows;
    for (const ContactWithTypeModel& contact : contacts) {
        addContactRows(contact, typeRow, rows);
    }
    SectionBoxList boxes;
    addDefaultSectionBox(rows, boxes);
    addReportableSection(boxes, sections);
}

void LocationBaseRootContainer::insertJobResourceBookingSection(SectionList& sections) const {
    // The page's own clock is passed on, and copies of the page receive it too, so a rotated page
    // splits completed and upcoming bookings by the same clock.
    JobResourceBookingSections::insert(loadedListOf(location().resourceBookings), sections, clock_);
}

}  // namespace tarnwell
