// The body of JobDetailsRootContainer: rows, boxes and sections from the job's output definition.
#include "core/analytics/screen_tracker.h"
#include "core/error/exception.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "core/presentation/widgets/figma/contacts_section.h"
#include "core/presentation/widgets/figma/contacts_section_box.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_element_content_with_html.h"
#include "core/presentation/widgets/figma/default_name_widget.h"
#include "core/presentation/widgets/figma/default_section_box.h"
#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/default_widget_content.h"
#include "core/presentation/widgets/figma/email_list_element_content.h"
#include "core/presentation/widgets/figma/email_value_widget.h"
#include "core/presentation/widgets/figma/expandable_section_box.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/files_value_widget.h"
#include "core/presentation/widgets/figma/general_section.h"
#include "core/presentation/widgets/figma/health_and_safety_element_content.h"
#include "core/presentation/widgets/figma/health_and_safety_name_widget.h"
#include "core/presentation/widgets/figma/health_and_safety_section.h"
#include "core/presentation/widgets/figma/health_and_safety_section_box.h"
#include "core/presentation/widgets/figma/health_and_safety_value_widget.h"
#include "core/presentation/widgets/figma/history_section.h"
#include "core/presentation/widgets/figma/history_section_box.h"
#include "core/presentation/widgets/figma/info_icons.h"
#include "core/presentation/widgets/figma/map_value_widget.h"
#include "core/presentation/widgets/figma/multi_value_widget.h"
#include "core/presentation/widgets/figma/phone_list_element_content.h"
#include "core/presentation/widgets/figma/phone_value_widget.h"
#include "core/presentation/widgets/figma/request_for_change_element_content.h"
#include "core/presentation/widgets/figma/section_box_with_action.h"
#include "core/presentation/widgets/figma/timestamp_name_widget.h"
#include "core/presentation/widgets/figma/timestamp_section.h"
#include "core/presentation/widgets/figma/timestamp_section_box.h"
#include "core/presentation/widgets/figma/timestamp_value_widget.h"
#include "core/presentation/widgets/figma/value_widget_with_icon.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/date_time_utils.h"
#include "job_details_root_container.h"
#include "job_locations_element_content.h"
#include "job_locations_value_widget.h"
#include "request_for_change_section_box.h"

namespace tarnwell {

namespace {

// Texts that historyTexts falls back on. A missing header gives the header wording as the first
// text, while a header without usable values gives the first-value wording.
const QString kJobPageUnknownHeader = QStringLiteral("Unknown Header");
const QString kJobPageUnknownFirstValue = QStringLiteral("Unknown First Value");
const QString kJobPageUnknownSecondValue = QStringLiteral("Unknown Second Value");

// An item without a label still gets the colon, so its name reads ":" alone.
std::shared_ptr<INameWidget> jobItemName(const Item& item) {
    return std::make_shared<DefaultNameWidget>(item.label.value_or(QString()) + QLatin1Char(':'));
}

std::shared_ptr<DefaultValueWidget> jobItemValue(const QString& text) {
    return std::make_shared<DefaultValueWidget>(text, FigmaColors::kValueText);
}

// The value's text, or empty text when the item has none.
QString jobItemTextOrEmpty(const Item& item) {
    // Null is tested here because valueText would turn it into the word "null".
    return item.value.is_null() ? QString() : JobDetailsRootContainer::valueText(item.value);
}

std::shared_ptr<IElementContent> jobPlainRow(const Item& item, const QString& text) {
    return std::make_shared<DefaultElementContent>(jobItemName(item), jobItemValue(text));
}

std::shared_ptr<IElementContent> processTextItem(const Item& item) {
    const QString text = JobDetailsRootContainer::valueText(item.value);
    // Both brackets must occur for the HTML row: "<b>Gate</b>" goes there, while "depth < 3" stays
    // a plain row.
    if (text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>'))) {
        return std::make_shared<DefaultElementContentWithHtml>(jobItemName(item),
                                                               jobItemValue(text));
    }
    return jobPlainRow(item, text);
}

// A list of texts, a text of several joined by ",", or one value.
std::optional<QStringList> jobItemValueList(const Json& value) {
    // An array stays a list whatever its length, so ["555"] gives a list of one and not a single
    // value.
    if (value.is_array()) {
        QStringList values;
        for (const Json& entry : value) {
            values << JobDetailsRootContainer::valueText(entry);
        }
        return values;
    }
    const QString text = JobDetailsRootContainer::valueText(value);
    // The parts are kept exactly as split: "a, b" gives "a" and " b", with the space.
    if (text.contains(QLatin1Char(','))) {
        return text.split(QLatin1Char(','));
    }
    // None tells the caller that this is one value, to be shown by the widget for a single entry.
    return std::nullopt;
}

std::shared_ptr<IElementContent> processPhoneItem(const Item& item) {
    if (std::optional<QStringList> numbers = jobItemValueList(item.value)) {
        return std::make_shared<PhoneListElementContent>(
            jobItemName(item), std::make_shared<PhoneListValueWidget>(*numbers));
    }
    return std::make_shared<DefaultWidgetContent>(
        jobItemName(item),
        std::make_shared<PhoneValueWidget>(JobDetailsRootContainer::valueText(item.value)));
}

// Follows processPhoneItem case for case, with the email widgets in place of the phone ones.
std::shared_ptr<IElementContent> processEmailItem(const Item& item) {
    if (std::optional<QStringList> addresses = jobItemValueList(item.value)) {
        return std::make_shared<EmailListElementContent>(
            jobItemName(item), std::make_shared<EmailListValueWidget>(*addresses));
    }
    return std::make_shared<DefaultWidgetContent>(
        jobItemName(item),
        std::make_shared<EmailValueWidget>(JobDetailsRootContainer::valueText(item.value)));
}

// The label goes in without the colon that jobItemName adds, and a missing label or value shows as
// empty text.
std::shared_ptr<IElementContent> processHealthAndSafetyItem(const Item& item) {
    return std::make_shared<HealthAndSafetyElementContent>(
        std::make_shared<HealthAndSafetyNameWidget>(item.label.value_or(QString())),
        std::make_shared<HealthAndSafetyValueWidget>(jobItemTextOrEmpty(item)));
}

std::shared_ptr<IElementContent> processRequestForChangeItem(const Item& item) {
    const QString text = jobItemTextOrEmpty(item);
    bool isNumber = false;
    // The value must be a whole decimal number: "42" gives form id 42, while "42a", empty text or
    // a number too large for 64 bits fails and falls back to a plain row.
    const qint64 formId = text.toLongLong(&isNumber, 10);
    if (!isNumber) {
        return jobPlainRow(item, text);
    }
    // The row's type matters later: buildContactsBox searches for it and reads the form id and the
    // description back from it.
    return std::make_shared<RequestForChangeElementContent>(
        formId, jobItemValue(item.sharedDefinitionKey.value_or(QString())));
}

// A "FileId" of decimal text; anything else matches no file.
std::optional<std::int64_t> jobFileIdOf(const Json& entry) {
    const auto found = entry.find("FileId");
    // The text "17" gives 17, while the JSON number 17, a missing key and the text "17b" give
    // none.
    const QString text = found == entry.end() ? QString()
                         : found->is_string() ? QString::fromStdString(found->get<std::string>())
                                              : QString();
    bool isNumber = false;
    const qint64 id = text.toLongLong(&isNumber, 10);
    return isNumber ? std::optional<std::int64_t>(id) : std::nullopt;
}

// The first file with the id decides. No id, no such file and a file without a local path give the
// same empty text, so the caller can't tell them apart.
QString jobFileLocalPath(const JobModel& job, std::optional<std::int64_t> fileId) {
    if (!fileId) {
        return {};
    }
    for (const FileModel& file : job.files) {
        if (file.id == *fileId) {
            return file.localPath.value_or(QString());
        }
    }
    return {};
}

// Either test is enough: the label in any letter case, or the section type whatever the label
// says.
bool isJobContactsGroup(const OutputDefinitionSection& section) {
    return section.label.compare(QLatin1String("contacts"), Qt::CaseInsensitive) == 0
           || section.sectionType == SectionType::contacts;
}

bool isJobHistoryGroup(const OutputDefinitionSection& section) {
    return section.label.compare(QLatin1String("history"), Qt::CaseInsensitive) == 0
           || section.sectionType == SectionType::history;
}

std::shared_ptr<ISectionBox> buildContactsBox(
    const JobDetailsRootContainer::ElementContentList& rows, const JobModel& job) {
    // A single request-for-change row changes the kind of the whole box. The first one found
    // supplies the form id and description, and the box still receives the full list of rows.
    // Without such a row a contacts box is made, even when there are no rows.
    for (const std::shared_ptr<IElementContent>& row : rows) {
        if (auto request = std::dynamic_pointer_cast<RequestForChangeElementContent>(row)) {
            return std::make_shared<RequestForChangeSectionBox>(
                rows, job.id, request->formId(), request->valueWidget()->description());
        }
    }
    return std::make_shared<ContactsSectionBox>(rows);
}

std::shared_ptr<ISectionBox> buildGeneralBox(
    const JobDetailsRootContainer::ElementContentList& rows, const SectionItem& group) {
    // A header wins over an icon: a group with both becomes expandable and gets no edit icon. The
    // plain box is for groups with neither.
    if (group.header) {
        return std::make_shared<ExpandableSectionBox>(rows, *group.header);
    }
    if (!group.sectionItemIcon) {
        return std::make_shared<DefaultSectionBox>(rows);
    }
    // The icon is made by a callback because its size is worked out from the widget it is shown
    // in, which is not known here.
    return std::make_shared<SectionBoxWithAction>(rows, [](const QWidget* context) {
        return InfoIcons::edit(
            int(DeviceManager::getSizeByOrientationAndDeviceType(context, 14, 20)));
    });
}

// The "Value" text of a history header's entry; none when it is not there as text.
std::optional<QString> jobHistoryEntryText(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto found = entry.find("Value");
    if (found == entry.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

// A free function without captures, so a history box can keep it without holding on to a page or a
// job.
void expandInspectionHistory() {
    ScreenTracker::setCurrentScreen(QString());
    logEventInBackground(QStringLiteral("expand_inspectionHistory"));
}

std::optional<JobLocationsModel> jobLocationsOf(const JobModel& job) {
    try {
        return job.locations();
    } catch (const std::exception& error) {
        // Locations the job carries in a form it cannot read are left out, not the page.
        CrashReporter::recordException(error, QStringLiteral("job locations"));
        // A failed read becomes none, which insertJobLocationSection treats like a job without
        // locations.
        return std::nullopt;
    }
}

// buildSectionList calls this last, so the download time closes the page. A job without one gets
// no section.
void addJobTimestampSection(const JobModel& job, JobDetailsRootContainer::SectionList& sections) {
    if (!job.downloadTime) {
        return;
    }
    auto row = std::make_shared<DefaultElementContent>(
        std::make_shared<TimestampNameWidget>(JobDetailsRootContainer::kDownloadedAt),
        std::make_shared<TimestampValueWidget>(
            DateTimeUtils::convertUTCToLocalDateTime(job.downloadTime)));
    sections << std::make_shared<TimestampSection>(
        false, DefaultSectionLabel(QString()),
        IInfoSection::SectionBoxList{
            std::make_shared<TimestampSectionBox>(ISectionBox::ElementContentList{row})});
}

// The one section an output-definition section makes, or none.
std::shared_ptr<IInfoSection> jobSectionOf(const OutputDefinitionSection& section,
                                           const IInfoSection::SectionBoxList& boxes,
                                           bool hasValue) {
    // Contacts and history are tested before the other types, so a general section labelled
    // "contacts" still becomes a contacts section. These two depend on having a box and ignore
    // hasValue.
    if (section.label == QLatin1String("contacts")
        || section.sectionType == SectionType::contacts) {
        return boxes.isEmpty()
                   ? nullptr
                   : std::make_shared<ContactsSection>(
                       true, DefaultSectionLabel(ContactsSection::contactsSectionLabel), boxes);
    }
    if (section.label == QLatin1String("history") || section.sectionType == SectionType::history) {
        return boxes.isEmpty()
                   ? nullptr
                   : std::make_shared<HistorySection>(
                       true, DefaultSectionLabel(HistorySection::historySectionLabel), boxes);
    }
    // Here the item values decide, not the boxes: a section whose items are all null or empty text
    // is left out even though boxes were built for it.
    if (section.sectionType == SectionType::general && hasValue) {
        return std::make_shared<GeneralSection>(true, DefaultSectionLabel(section.label), boxes);
    }
    if (section.sectionType == SectionType::healthAndSafety && hasValue) {
        return std::make_shared<HealthAndSafetySection>(true, DefaultSectionLabel(section.label),
                                                        boxes);
    }
    // Any other section type makes no section, and buildSectionList drops the null.
    return nullptr;
}

}  // namespace

QString JobDetailsRootContainer::valueText(const Json& value) {
    // Texts are taken out directly because dump would put quotes round them. For other values dump
    // is the text wanted: 12 gives "12" and true gives "true".
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return QString::fromStdString(value.dump());
}

// The item is taken as mutable for the file case alone, which writes into it; the other cases only
// read it.
std::shared_ptr<IElementContent> JobDetailsRootContainer::processItem(Item& item,
                                                                      const JobModel& job) {
    switch (item.itemType) {
        case SectionItemType::text:
            return processTextItem(item);
        case SectionItemType::dateTime:
            return processDateTimeItem(item);
        case SectionItemType::healthAndSafety:
            return processHealthAndSafetyItem(item);
        case SectionItemType::textWithTrailingIcon:
            return processTextWithTrailingIconItem(item);
        case SectionItemType::phone:
            return processPhoneItem(item);
        case SectionItemType::email:
            return processEmailItem(item);
        case SectionItemType::multiValue:
            return processMultiValueItem(item);
        case SectionItemType::file:
            return processFileItem(item, job);
        case SectionItemType::map:
            return processMapItem(item, job);
        case SectionItemType::rfcForm:
            return processRequestForChangeItem(item);
        // These types leave the switch for the plain row below, so a date is shown as its raw text
        // without parsing. Naming them instead of using a default lets a compiler warn when a new
        // type is not handled.
        case SectionItemType::date:
        case SectionItemType::unknownSectionItemType:
            break;
    }
    return jobPlainRow(item, valueText(item.value));
}

std::shared_ptr<IElementContent> JobDetailsRootContainer::processDateTimeItem(const Item& item) {
    // Null must be caught before valueText, which would hand the word "null" to the date parser;
    // the row stays, with an empty value.
    if (item.value.is_null()) {
        return jobPlainRow(item, QString());
    }
    try {
        const DateTime dateTime = parseDateTime(valueText(item.value));
        return jobPlainRow(item, DateTimeUtils::convertToLocalShortDateTime(dateTime));
    } catch (const Exception&) {
        // Only Exception and types derived from it end in this text; other exceptions pass on to
        // the caller.
        return jobPlainRow(item, kInvalidDate);
    }
}

std::shared_ptr<IElementContent> JobDetailsRootContainer::processTextWithTrailingIconItem(
    const Item& item) {
    // This is the one icon name that draws a picture; with any other the row shows its text beside
    // an empty box.
    const bool isHealthAndSafety = item.icon == QStringLiteral("HealthAndSafetyIcon");
    auto value = std::make_shared<ValueWidgetWithIcon>(
        jobItemTextOrEmpty(item), [isHealthAndSafety](const QWidget*) -> QWidget* {
            auto* box = new QWidget;
            if (isHealthAndSafety) {
                QWidget* icon = InfoIcons::picture(InfoIcons::kHealthAndSafety, 24);
                icon->setParent(box);
                // The offset centres the picture in its box: 8 + 24 + 8 = 40 in both directions.
                icon->move(8, 8);
                box->setFixedSize(40, 40);
            } else {
                // A box of no size is returned rather than null, so the callback gives a widget in
                // both cases.
                box->setFixedSize(0, 0);
            }
            return box;
        });
    return std::make_shared<DefaultWidgetContent>(jobItemName(item), std::move(value));
}

std::shared_ptr<IElementContent> JobDetailsRootContainer::processMultiValueItem(const Item& item) {
    QList<Json> values;
    // A value that is not an array leaves the list empty, but the row and its name are still made.
    if (item.value.is_array()) {
        for (const Json& entry : item.value) {
            values << entry;
        }
    }
    return std::make_shared<DefaultWidgetContent>(
        jobItemName(item), std::make_shared<MultiValueWidget>(std::move(values)), Qt::AlignTop);
}

std::shared_ptr<IElementContent> JobDetailsRootContainer::processMapItem(const Item& item,
                                                                         const JobModel& job) {
    // A missing zoom and a zoom of 0 both give the default of 16; a zoom of 12.5 is kept.
    const double zoom = item.zoom && *item.zoom != 0 ? *item.zoom : kDefaultMapZoom;
    // Starts at the job's own position, which stays in use when the item's centre can't be read.
    // The map is shown either way, and the failure is only recorded.
    mapview::LatLng centre{job.lat, job.long_};
    if (const std::optional<Item::Position> position = item.centerPosition()) {
        centre = {position->latitude, position->longitude};
    } else {
        CrashReporter::instance().recordError(
            QStringLiteral("The map item's Center is not two real numbers: ")
                + QString::fromStdString(item.center.dump()),
            QString(), QStringLiteral("job details map item"));
    }
    return std::make_shared<DefaultWidgetContent>(nullptr,
                                                  std::make_shared<MapValueWidget>(centre, zoom));
}

std::shared_ptr<IElementContent> JobDetailsRootContainer::processFileItem(Item& item,
                                                                          const JobModel& job) {
    QList<Json> files;
    if (item.value.is_array()) {
        // Taken by reference so that the path written below lands in the job's own data as well as
        // in the list for the widget.
        for (Json& entry : item.value) {
            // Only objects may go on, because setting a key on a text, number or array throws.
            if (!entry.is_object()) {
                continue;
            }
            // Must come before the entry is copied into the list, or the widget would get it
            // without the path. It replaces any earlier "FileURL", with empty text when no local
            // file is found, so a repeated build refreshes the paths.
            entry["FileURL"] = jobFileLocalPath(job, jobFileIdOf(entry)).toStdString();
            files << entry;
        }
    }
    return std::make_shared<DefaultWidgetContent>(
        nullptr, std::make_shared<FilesValueWidget>(std::move(files)));
}

std::pair<QString, QString> JobDetailsRootContainer::historyTexts(
    const std::optional<Header>& header) {
    if (!header) {
        return {kJobPageUnknownHeader, kJobPageUnknownSecondValue};
    }
    const Json& values = header->value;
    // The empty test guards values[0] below, as the size test guards values[1]; indexing a
    // constant array past its end is undefined.
    if (!values.is_array() || values.empty()) {
        return {kJobPageUnknownFirstValue, kJobPageUnknownSecondValue};
    }
    // Each text falls back on its own: entries with the values "Gas" and "Done" give those two,
    // and a lone "Gas" gives "Gas" and "Unknown Second Value".
    const QString first = jobHistoryEntryText(values[0]).value_or(kJobPageUnknownFirstValue);
    const QString second =
        values.size() < 2 ? kJobPageUnknownSecondValue
                          : jobHistoryEntryText(values[1]).value_or(kJobPageUnknownSecondValue);
    return {first, second};
}

std::shared_ptr<ISectionBox> JobDetailsRootContainer::buildHistorySectionBox(
    const ElementContentList& rows, const SectionItem& group) {
    // A group without rows makes no box, and a history section in which no group makes a box is
    // left off the page by jobSectionOf.
    if (rows.isEmpty()) {
        return nullptr;
    }
    const auto [first, second] = historyTexts(group.header);
    const bool hasAttachment =
        group.header && group.header->trailingIcon == QStringLiteral("Attachment");
    return std::make_shared<HistorySectionBox>(rows, first, second, hasAttachment,
                                               &expandInspectionHistory);
}

std::shared_ptr<ISectionBox> JobDetailsRootContainer::buildSectionBox(
    const OutputDefinitionSection& section, const SectionItem& group,
    const ElementContentList& rows, const JobModel& job) {
    // Contacts and history come first because their label alone can decide, even when the
    // section's type is general. With the general test ahead of them, such a section would get
    // general boxes.
    if (isJobContactsGroup(section)) {
        return buildContactsBox(rows, job);
    }
    if (isJobHistoryGroup(section)) {
        return buildHistorySectionBox(rows, group);
    }
    if (section.sectionType == SectionType::general) {
        return buildGeneralBox(rows, group);
    }
    if (section.sectionType == SectionType::healthAndSafety) {
        return std::make_shared<HealthAndSafetySectionBox>(rows);
    }
    // Groups of other section types make no box; buildSectionList tests for this null.
    return nullptr;
}

void JobDetailsRootContainer::insertJobLocationSection(const JobModel& job, SectionList& sections) {
    const std::optional<JobLocationsModel> locations = jobLocationsOf(job);
    // One of the two kinds of location is enough for the section; it is skipped only when both are
    // absent.
    if (!locations || (!locations->historicLocations && !locations->currentLocations)) {
        return;
    }
    // The widget gets a clone of the job because copies of the page share this section, which can
    // therefore outlive the page and job it was built from.
    auto row = std::make_shared<JobLocationsElementContent>(
        std::make_shared<JobLocationsValueWidget>(*locations, job.clone()));
    sections << std::make_shared<GeneralSection>(
        true, DefaultSectionLabel(kLocationsLabel),
        SectionBoxList{std::make_shared<DefaultSectionBox>(ElementContentList{row})});
}

// Walks the definition from the inside out: items become rows, the rows of a group become a box,
// and the boxes of a section become a section. Boxes and sections that come back null are dropped,
// and the order of the definition is kept.
JobDetailsRootContainer::SectionList JobDetailsRootContainer::buildSectionList(JobModel& job) {
    SectionList sections;
    bool locationsInserted = false;
    for (OutputDefinitionSection& section : job.sections) {
        // The locations go in just ahead of the documents, so this must run before the documents
        // section itself is built and added. The label has to match exactly.
        if (section.label == kDocumentsLabel) {
            insertJobLocationSection(job, sections);
            // Records that the place for the locations was reached, not that a section was added:
            // a job without locations sets it too, and the attempt after the loop is then skipped.
            locationsInserted = true;
        }
        // Covers all groups of the section, so one filled item in any group is enough to keep a
        // general or health and safety section.
        bool hasValue = false;
        SectionBoxList boxes;
        for (SectionItem& group : section.sectionItems) {
            ElementContentList rows;
            for (Item& item : group.items) {
                rows << processItem(item, job);
                // Only null and empty text count as no value. A 0 counts as one, and so does an
                // empty array, whose text is "[]".
                hasValue = hasValue || (!item.value.is_null() && !valueText(item.value).isEmpty());
            }
            // Null boxes are kept out so that an empty list means no group made a box, which
            // jobSectionOf relies on for contacts and history.
            if (std::shared_ptr<ISectionBox> box = buildSectionBox(section, group, rows, job)) {
                boxes << box;
            }
        }
        if (std::shared_ptr<IInfoSection> built = jobSectionOf(section, boxes, hasValue)) {
            sections << built;
        }
    }
    // Without a documents section the locations follow the last section, still ahead of the
    // download time.
    if (!locationsInserted) {
        insertJobLocationSection(job, sections);
    }
    addJobTimestampSection(job, sections);
    return sections;
}

}  // namespace tarnwell
