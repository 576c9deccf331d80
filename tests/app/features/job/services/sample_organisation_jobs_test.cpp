// The local server's sample jobs, downloaded by the real job service as a first run downloads
// them: together they must bring every element kind of the forms engine and every part of a
// job's details page, in shapes the application reads.
#include <QSet>
#include <set>

#include "core/presentation/json_output_definition_mapper/output_definition_section.h"
#include "job_sync_fixture.h"
#include "quillmere/src/registry/engine_builders.h"

namespace tarnwell::testing {

namespace sample_organisation_cases {

// Every "type" met in the element tree, children and repeater templates included.
void collectElementTypes(const Json& element, QSet<QString>& types) {
    // Follows every member whatever its key, so nested elements are found wherever they sit:
    // {"type":"a","x":[{"type":"b"}]} gives a and b. Any text under a "type" key is collected,
    // even outside an element, and the forms test then demands that it be an element kind of the
    // engine.
    if (element.is_object()) {
        const auto type = element.find("type");
        // A member named "type" that is not text is not recorded, but the loop below still looks
        // inside it.
        if (type != element.end() && type->is_string()) {
            types.insert(QString::fromStdString(type->get<std::string>()));
        }
        for (const auto& [key, member] : element.items()) {
            collectElementTypes(member, types);
        }
    } else if (element.is_array()) {
        for (const Json& member : element) {
            collectElementTypes(member, types);
        }
    }
}

// Turns the values into text so that a failed comparison can be read. The set is sorted and free
// of duplicates, so two equal sets give equal lists.
template <typename Enum>
QStringList namesOf(const std::set<Enum>& values) {
    QStringList names;
    for (const Enum value : values) {
        names << toString(value);
    }
    return names;
}

// A multi-value row draws only the entries that are objects with a "Value" text.
void expectValueObjects(std::int64_t jobId, const Json& values) {
    // Stops here when the value is no array, as the loop is meant for a list of entries. An empty
    // array passes.
    ASSERT_TRUE(values.is_array()) << jobId;
    for (const Json& entry : values) {
        // The order of the tests matters: on a const Json, [] may only be used with a key that
        // exists, so contains() has to come first.
        EXPECT_TRUE(entry.is_object() && entry.contains("Value") && entry["Value"].is_string())
            << jobId << ": " << entry.dump();
    }
}

// What the job pages of the downloaded jobs are built from, gathered over all of them.
struct DetailsSeen {
    // The sets and marks build up over all jobs added. A mark once true stays true, so it is
    // enough that one job shows the feature.
    std::set<SectionType> sectionTypes;
    std::set<SectionItemType> itemTypes;
    std::set<ItemHeaderType> headerTypes;
    bool groupWithEditMark = false;
    bool mapRowWithItsOwnCentre = false;
    bool healthAndSafetyMark = false;
    bool attachmentInHistory = false;

    // Walks sections, their groups and the groups' items. Besides gathering, it checks each
    // multi-value heading and row on the way, so one bad row fails the test even if another job
    // has a good one.
    void add(const JobModel& job) {
        for (const OutputDefinitionSection& section : job.sections) {
            sectionTypes.insert(section.sectionType);
            for (const SectionItem& group : section.sectionItems) {
                // Only a group without a heading counts here; an icon on a group that has one is
                // not what is looked for.
                groupWithEditMark = groupWithEditMark || (!group.header && group.sectionItemIcon);
                if (group.header) {
                    headerTypes.insert(group.header->headerType);
                    // The same trailing icon in another section does not count: heading and
                    // section have to match together.
                    attachmentInHistory = attachmentInHistory
                                          || (section.sectionType == SectionType::history
                                              && group.header->trailingIcon == "Attachment");
                    if (group.header->headerType == ItemHeaderType::multiValue) {
                        EXPECT_TRUE(group.header->valueItems().has_value()) << job.id;
                    }
                }
                for (const Item& item : group.items) {
                    itemTypes.insert(item.itemType);
                    // Notes a map row that carries its own centre; a map row without one is
                    // allowed and leaves the mark as it is.
                    mapRowWithItsOwnCentre = mapRowWithItsOwnCentre
                                             || (item.itemType == SectionItemType::map
                                                 && item.centerPosition().has_value());
                    healthAndSafetyMark =
                        healthAndSafetyMark || item.icon == QStringLiteral("HealthAndSafetyIcon");
                    if (item.itemType == SectionItemType::multiValue) {
                        expectValueObjects(job.id, item.value);
                    }
                }
            }
        }
    }
};

// Each test starts from a real download of the server's sample jobs and reads them back from the
// database as job models, so both the storing and the reading are exercised.
class SampleOrganisationJobsTest : public JobSyncTest {
protected:
    void SetUp() override {
        // The base has to be set up first, as it provides the service and database used below.
        JobSyncTest::SetUp();
        const SynchronisationOutcome outcome = finish(service_->attemptDownload());
        ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
        jobs_ = finish(jobDataAccess_->getJobs(kErpInstance, kUser));
        // Most tests loop over these jobs and would pass without checking anything if there were
        // none. A fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(jobs_.empty());
    }

    // The pointer leads into jobs_ and holds only while that vector is unchanged. An unknown id
    // gives null, which the caller has to check.
    const JobModel* job(std::int64_t id) const {
        for (const JobModel& each : jobs_) {
            if (each.id == id) {
                return &each;
            }
        }
        return nullptr;
    }

    std::vector<JobModel> jobs_;
};

TEST_F(SampleOrganisationJobsTest, TheFormsOfTheJobsUseEveryElementKindOfTheFormsEngine) {
    QSet<QString> used;
    // Reads the forms as the download stored them, request-for-change forms included, and not
    // through the job models.
    for (const SqlRow& row : select(QStringLiteral("SELECT id, definition FROM form_schema"))) {
        const QString definition = row.text(QStringLiteral("definition")).value_or(QString());
        collectElementTypes(json::parse(definition), used);
    }
    // Gathered first and compared with an empty list, so that one failure names all the missing
    // kinds at once.
    QStringList missing;
    for (const QString& kind : quillmere::EngineBuilders::table().keys()) {
        if (!used.contains(kind)) {
            missing << kind;
        }
    }
    missing.sort();
    EXPECT_EQ(missing, QStringList()) << "element kinds no sample job uses";
    // The other direction: a type the engine does not know, such as a misspelt one, fails as well.
    for (const QString& kind : used) {
        EXPECT_TRUE(quillmere::EngineBuilders::table().contains(kind))
            << kind.toStdString() << " is no element kind of the engine";
    }
}

TEST_F(SampleOrganisationJobsTest, EveryJobsFormsOpenInTheEngineWithTheServersAnswers) {
    for (const JobModel& each : jobs_) {
        SCOPED_TRACE(each.id);
        const std::vector<FormBuilderModel> parts =
            finish(formService_->getFormBuilderModelListByJobId(false, each.id));
        // Also guards the front() below, which needs at least one part.
        ASSERT_FALSE(parts.empty());
        // One known answer stands as the sample: it has to arrive in the first part's raw data as
        // text, with exactly the value the server gave.
        if (each.id == 107) {
            const quillmere::Value* meter =
                parts.front().rawData.find(QStringLiteral("meter_number"));
            ASSERT_NE(meter, nullptr);
            ASSERT_NE(meter->asText(), nullptr);
            EXPECT_EQ(*meter->asText(), QStringLiteral("BM-7731"));
        }
    }
    EXPECT_TRUE(crashReporter_.reports.empty());
}

TEST_F(SampleOrganisationJobsTest, TheJobPagesHaveEverySectionRowAndHeadingKind) {
    DetailsSeen seen;
    for (const JobModel& each : jobs_) {
        seen.add(each);
    }
    // The comparison is exact, so a section of any other type fails as surely as a missing one.
    EXPECT_EQ(namesOf(seen.sectionTypes),
              namesOf(std::set{SectionType::general, SectionType::healthAndSafety,
                               SectionType::history, SectionType::contacts}));
    std::set<SectionItemType> everyRow;
    // Relies on the row types being numbered from 0 without gaps, with the unknown type last. A
    // type added before it is then demanded of the sample jobs without a change here.
    for (int type = 0; type < int(SectionItemType::unknownSectionItemType); ++type) {
        everyRow.insert(SectionItemType(type));
    }
    EXPECT_EQ(namesOf(seen.itemTypes), namesOf(everyRow));
    EXPECT_EQ(namesOf(seen.headerTypes),
              namesOf(std::set{ItemHeaderType::text, ItemHeaderType::multiValue}));
    EXPECT_TRUE(seen.groupWithEditMark);
    EXPECT_TRUE(seen.mapRowWithItsOwnCentre);
    EXPECT_TRUE(seen.healthAndSafetyMark);
    EXPECT_TRUE(seen.attachmentInHistory);
    // An unreadable details template is reported and leaves the page without sections.
    EXPECT_TRUE(crashReporter_.reports.empty());
}

TEST_F(SampleOrganisationJobsTest, TheSurveyJobHasLocationsWithHistoryAndItsRequestForChange) {
    const JobModel* survey = job(106);
    ASSERT_NE(survey, nullptr);
    const JobLocationsModel locations = survey->locations();
    ASSERT_TRUE(locations.currentLocations);
    ASSERT_TRUE(locations.historicLocations);
    EXPECT_GE(locations.currentLocations->features.size(), 2u);
    EXPECT_GE(locations.historicLocations->size(), 2u);
    for (const HistoricLocationModel& entry : *locations.historicLocations) {
        EXPECT_TRUE(entry.date.has_value());
        // The list has to be present before its content is looked at, hence the order.
        EXPECT_TRUE(entry.locationsIDs && !entry.locationsIDs->empty());
    }
    EXPECT_TRUE(survey->editLocationSharedDefinitionKey.has_value());

    // The page's request-for-change row names a form that came with the job, and asking for
    // the change adds that form to the job's forms.
    std::optional<Item> request;
    for (const OutputDefinitionSection& section : survey->sections) {
        for (const SectionItem& group : section.sectionItems) {
            for (const Item& item : group.items) {
                // The search does not stop at a match, so with several such rows the last one is
                // used.
                if (item.itemType == SectionItemType::rfcForm) {
                    request = item;
                }
            }
        }
    }
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->value.is_string());
    // The row holds the form's id as text, so "300" becomes 300. Text that is no number becomes 0
    // and would have to match a stored form below.
    const std::int64_t formId =
        QString::fromStdString(request->value.get<std::string>()).toLongLong();
    // The id has to belong to a stored form that is marked as a request for change; an ordinary
    // form with that id would not do.
    EXPECT_EQ(select(QStringLiteral("SELECT id FROM form_schema WHERE is_request_for_change = 1 "
                                    "AND id = ?"),
                     {SqlValue(formId)})
                  .size(),
              1u);
    // Counted before the request is made, so the check does not depend on how many forms the
    // sample job has.
    const std::size_t partsBefore =
        finish(formService_->getFormBuilderModelListByJobId(false, survey->id)).size();
    ASSERT_TRUE(finish(formService_->createRequestForChangeFormPart(
                           formId, request->sharedDefinitionKey, survey->id))
                    .isRight());
    // Asked of the service again, because the list has to be read after the new part was stored;
    // exactly one part may have been added.
    EXPECT_EQ(finish(formService_->getFormBuilderModelListByJobId(false, survey->id)).size(),
              partsBefore + 1);
}

}  // namespace sample_organisation_cases

}  // namespace tarnwell::testing
