/*
 * Builds a JobModel from a job row and its linked files. Most columns are moved or copied straight
 * over, while two JSON texts are decoded on the way: the details template into sections and the
 * adhoc associations into their own data. The files take a separate path that needs no job: they
 * are sorted, the current ones are gathered into one section, and attaching puts that section
 * behind the template's own.
 */
#include "job_row_mapper.h"

#include "core/error/json_type_error.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

namespace {

Json fileDataJson(const FileModel& file) {
    const FileDataMap entries = file.toFileDataMap();
    Json entry = Json::object();
    // The keys are distinct, so each entry is placed without looking for its key.
    auto& object = entry.get_ref<Json::object_t&>();
    // A Json object here is a vector of pairs underneath, so space can be reserved and the base
    // container's emplace_back appends without a search. A repeated key would end up in the object
    // twice.
    object.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        object.Json::object_t::Container::emplace_back(key.toStdString(), value.toStdString());
    }
    return entry;
}

}  // namespace

JobModel JobRowMapper::toJobModel(DB_Job row, std::vector<FileModel> files) {
    JobModel job = withoutFiles(std::move(row));
    attachFiles(job, filesForDisplay(std::move(files)));
    return job;
}

JobModel JobRowMapper::withoutFiles(DB_Job row) {
    JobModel job;
    job.id = row.id;
    job.code = std::move(row.code);
    job.title = std::move(row.title);
    job.details = std::move(row.details);
    job.address = std::move(row.address);
    job.erpInstanceId = row.erpInstanceId;
    job.userId = row.userId;
    job.assignedDate = row.assignedDate;
    job.startedOn = row.startedOn;
    job.completedOn = row.completedOn;
    job.scheduledDate = std::move(row.scheduledDate);
    job.scheduledTime = std::move(row.scheduledTime);
    job.lat = row.lat;
    job.long_ = row.long_;
    job.currentLocations = std::move(row.currentLocations);
    job.historicLocations = std::move(row.historicLocations);
    job.editLocationSharedDefinitionKey = std::move(row.editLocationSharedDefinitionKey);
    job.downloadTime = row.downloadTime;
    // The model's card template is not optional, so a null column becomes an empty text.
    job.jobCardTemplate = std::move(row.jobCardTemplate).value_or(QString());
    job.lifecycleStatus = jobLifecycleStatusFromString(row.jobLifecycleStatus);
    job.syncStatus = jobSyncStatusFromString(row.jobSyncStatus);
    job.adhocAssociatedData = adhocDataOf(row.addhocAssociations);
    // This must run before the next line, which moves the template text out of the row.
    job.sections = sectionsOf(row.jobDetailsTemplate, row.id);
    job.jobDetailsTemplate = std::move(row.jobDetailsTemplate);
    return job;
}

JobFiles JobRowMapper::filesForDisplay(std::vector<FileModel> files) {
    // Sorting comes first because the loop below fills the section in the order of this vector.
    FileModel::sortForDisplay(files);
    Json current = Json::array();
    for (const FileModel& file : files) {
        if (!file.isHistory) {
            current.push_back(fileDataJson(file));
        }
    }
    JobFiles ready{std::move(files), std::nullopt};
    // History files stay in the file list but not in the section. Three files with one in history
    // give a list of 3 and a section value of 2 entries; with history files alone there is no
    // section.
    if (!current.empty()) {
        ready.documents = documentsSectionOf(std::move(current));
    }
    return ready;
}

void JobRowMapper::attachFiles(JobModel& job, JobFiles files) {
    // The section is appended, so the job's own sections must already be set, and a second call
    // with documents would add a second section.
    if (files.documents) {
        job.sections.push_back(std::move(*files.documents));
    }
    job.files = std::move(files.files);
}

OutputDefinitionSection JobRowMapper::documentsSectionOf(Json fileData) {
    // All the files share a single item, whose value is the whole array.
    Item item;
    item.label = QStringLiteral("Files included with this job");
    item.value = std::move(fileData);
    item.icon = QString();
    item.zoom = 0.0;
    item.itemType = SectionItemType::file;
    SectionItem group;
    group.items.push_back(std::move(item));
    OutputDefinitionSection section;
    section.label = QStringLiteral("Documents");
    section.sectionType = SectionType::general;
    section.sectionItems.push_back(std::move(group));
    return section;
}

std::vector<OutputDefinitionSection> JobRowMapper::sectionsOf(const std::optional<QString>& text,
                                                              std::int64_t jobId) {
    std::vector<OutputDefinitionSection> sections;
    if (!text) {
        return sections;
    }
    try {
        const Json decoded = json::parse(*text);
        for (const Json& element : json::requireArray(decoded, "Sections")) {
            if (!element.is_object()) {
                throw JsonTypeError("An element of \"Sections\" is not an object");
            }
            sections.push_back(OutputDefinitionSection::fromJson(element));
        }
    } catch (const std::exception& error) {
        CrashReporter::recordException(
            error, QStringLiteral("Unreadable details template of job %1").arg(jobId));
        // All or nothing: if the third element is bad, the two sections already read are dropped
        // as well.
        sections.clear();
    }
    return sections;
}

std::optional<AdhocAssociatedData> JobRowMapper::adhocDataOf(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    // Nothing is caught here, so unlike a bad details template, bad adhoc data fails the whole
    // mapping.
    const Json decoded = json::parse(*text);
    if (!decoded.is_object()) {
        throw JsonTypeError("The adhoc data of a job is not a JSON object");
    }
    return AdhocAssociatedData::fromJson(decoded);
}

}  // namespace tarnwell
