// A job row and its files made into the model that the screens work with.
#include "features/job/data/mappers/job_row_mapper.h"

#include <gtest/gtest.h>

#include "core/error/format_exception.h"
#include "core/error/json_type_error.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace {

// One section with one item, so the template gives exactly one label and an added Documents
// section is easy to see.
const char* kTemplate = R"({"Sections":[{"Label":"Job Details","SectionItems":[
    {"Items":[{"Label":"Code","Value":"J-1"}]}]}]})";

// Leaving out the argument gives the valid template, while passing std::nullopt gives a null
// column. The two statuses are spelled as texts that the mapper has to translate into enum values.
DB_Job row(std::optional<QString> detailsTemplate = QString::fromLatin1(kTemplate)) {
    DB_Job job;
    job.erpInstanceId = 7;
    job.id = 41;
    job.code = QStringLiteral("J-41");
    job.userId = 3;
    job.title = QStringLiteral("Fence check");
    job.details = QStringLiteral("details");
    job.jobSyncStatus = QStringLiteral("Pending sync");
    job.jobLifecycleStatus = QStringLiteral("In Progress");
    job.jobDetailsTemplate = std::move(detailsTemplate);
    job.lat = -36.5;
    job.long_ = 174.25;
    return job;
}

// The size is derived from the id, so file 1 has 100 bytes and file 2 has 200, and a mix-up of
// files would show in the section's JSON.
FileModel file(std::int64_t id, const char* name, bool history,
               const char* contentType = "application/pdf") {
    FileModel model;
    model.id = id;
    model.fileName = QString::fromLatin1(name);
    model.isHistory = history;
    model.contentType = QString::fromLatin1(contentType);
    model.size = 100 * id;
    return model;
}

// Keeps the order of the sections, which places Documents after those of the template.
QStringList labelsOf(const JobModel& job) {
    QStringList labels;
    for (const OutputDefinitionSection& section : job.sections) {
        labels << section.label;
    }
    return labels;
}

// The Documents section depends on there being a current file, not on the list having files. With
// old.pdf alone there is no section, yet the file stays on the model.
TEST(JobRowMapperTest, CurrentFilesAddADocumentsSectionAndHistoricOnesDoNot) {
    const JobModel withPdf =
        JobRowMapper::toJobModel(row(), {file(2, "old.pdf", true), file(1, "plan.pdf", false)});
    EXPECT_EQ(labelsOf(withPdf), QStringList({"Job Details", "Documents"}));
    const OutputDefinitionSection& documents = withPdf.sections.back();
    EXPECT_EQ(documents.sectionType, SectionType::general);
    ASSERT_EQ(documents.sectionItems.size(), 1u);
    ASSERT_EQ(documents.sectionItems[0].items.size(), 1u);
    const Item& item = documents.sectionItems[0].items[0];
    EXPECT_EQ(item.label, QStringLiteral("Files included with this job"));
    EXPECT_EQ(item.itemType, SectionItemType::file);
    EXPECT_EQ(item.icon, QString());
    EXPECT_EQ(item.zoom, 0.0);
    // Compares the dumped text, which fixes the order of the keys as well as the values. Id and
    // size are written as strings, "1" and "100", and the missing URL as empty text.
    EXPECT_EQ(item.value.dump(), R"([{"FileId":"1","LeadingIcon":"pdf","FileName":"plan.pdf",)"
                                 R"("FileSize":"100","FileURL":""}])");
    // Both files stay on the model, in display order.
    ASSERT_EQ(withPdf.files.size(), 2u);
    EXPECT_EQ(withPdf.files[0].fileName, QStringLiteral("old.pdf"));

    const JobModel allHistoric = JobRowMapper::toJobModel(row(), {file(2, "old.pdf", true)});
    EXPECT_EQ(labelsOf(allHistoric), QStringList({"Job Details"}));
    EXPECT_EQ(allHistoric.files.size(), 1u);
}

// The texts "In Progress" and "Pending sync" become inProgress and pendingSync. The card template
// that row() leaves unset becomes empty text.
TEST(JobRowMapperTest, FillsFieldsAndStatusesFromTheRow) {
    DB_Job stored = row();
    stored.addhocAssociations = QStringLiteral(
        R"({"formkey":"k","formId":5,"entityTypes":[{"entityType":"","entityId":0}]})");
    const JobModel job = JobRowMapper::toJobModel(stored, {});
    EXPECT_EQ(job.id, 41);
    EXPECT_EQ(job.erpInstanceId, 7);
    EXPECT_EQ(job.lat, -36.5);
    EXPECT_EQ(job.long_, 174.25);
    EXPECT_EQ(job.lifecycleStatus, JobLifecycleStatus::inProgress);
    EXPECT_EQ(job.syncStatus, JobSyncStatus::pendingSync);
    EXPECT_EQ(job.jobCardTemplate, QString());
    ASSERT_TRUE(job.adhocAssociatedData);
    EXPECT_EQ(job.adhocAssociatedData->formId, 5);
}

// A bad template costs the job only its template sections: the build succeeds, Documents is still
// added and the raw text stays on the model. A null template is normal and is not reported.
TEST(JobRowMapperTest, AMissingOrUnreadableTemplateLeavesOnlyDocuments) {
    struct Case {
        const char* what;
        std::optional<QString> detailsTemplate;
        bool reported;
    };
    // Keys are case-sensitive, so "sections" counts as missing. One bad section drops the
    // template's sections altogether.
    const Case cases[] = {
        {"null", std::nullopt, false},
        {"not JSON", QStringLiteral("{Sections"), true},
        {"no Sections", QStringLiteral(R"({"sections":[]})"), true},
        {"a section without a label", QStringLiteral(R"({"Sections":[{"SectionItems":[]}]})"),
         true},
        {"a section that is no object", QStringLiteral(R"({"Sections":["Job"]})"), true},
    };
    for (const Case& c : cases) {
        // A fresh reporter for each case starts the count at zero. The count is read straight
        // after the call, so the report has to be made during the mapping.
        FakeCrashReporter reporter;
        const JobModel job =
            JobRowMapper::toJobModel(row(c.detailsTemplate), {file(1, "plan.pdf", false)});
        EXPECT_EQ(labelsOf(job), QStringList({"Documents"})) << c.what;
        EXPECT_EQ(job.jobDetailsTemplate, c.detailsTemplate) << c.what;
        EXPECT_EQ(reporter.reports.size(), c.reported ? 1u : 0u) << c.what;
    }
}

// Unlike a bad template, bad ad hoc data stops the build with an exception. Text that is no JSON
// gives a FormatException, and valid JSON without entityTypes gives a JsonTypeError.
TEST(JobRowMapperTest, AdhocDataOfAnotherFormFailsTheBuild) {
    DB_Job notJson = row();
    notJson.addhocAssociations = QStringLiteral("formkey=k");
    EXPECT_THROW(JobRowMapper::toJobModel(notJson, {}), FormatException);
    DB_Job wrongShape = row();
    wrongShape.addhocAssociations = QStringLiteral(R"({"formkey":"k","formId":5})");
    EXPECT_THROW(JobRowMapper::toJobModel(wrongShape, {}), JsonTypeError);
}

TEST(JobRowMapperTest, ACloneHasFilesOfItsOwn) {
    const JobModel source = JobRowMapper::toJobModel(row(), {file(1, "plan.pdf", false)});
    JobModel copy = source.clone();
    // Adding a file and renaming one test two things: that the list is separate, and that its
    // elements are not shared with the source.
    copy.files.push_back(file(2, "extra.pdf", false));
    copy.files[0].fileName = QStringLiteral("renamed.pdf");
    ASSERT_EQ(source.files.size(), 1u);
    EXPECT_EQ(source.files[0].fileName, QStringLiteral("plan.pdf"));
    EXPECT_EQ(copy.sections, source.sections);
    EXPECT_EQ(copy.id, source.id);
}

TEST(JobRowMapperTest, LocationsLeaveOutEmptyTextsAndCarryTheJobId) {
    JobModel job = JobRowMapper::toJobModel(row(), {});
    // Empty text is no valid JSON, so it has to be left out before parsing; other unreadable text
    // throws, as the end of the test shows.
    job.currentLocations = QString();
    job.historicLocations = QStringLiteral("[]");
    const JobLocationsModel empty = job.locations();
    // An empty list counts as no locations: the result equals a model made from an empty object,
    // with the job's id 41 added.
    EXPECT_EQ(empty, JobLocationsModel::fromJson(Json::object()).copyWith({.jobId = 41}));

    job.historicLocations = QStringLiteral(R"([{"date":"2024-05-02T00:00:00Z"}])");
    EXPECT_TRUE(job.locations().historicLocations);

    job.currentLocations = QStringLiteral("not json");
    EXPECT_THROW(job.locations(), FormatException);
}

}  // namespace

}  // namespace tarnwell::testing
