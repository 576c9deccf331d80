// The job service's adhoc jobs: what a creation stores, and whether a property has one.
#include <gtest/gtest.h>

#include "core/domain/models/map_geometry/map_polygon.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/job/services/adhoc_job_fixture.h"

namespace tarnwell::testing {

namespace adhoc_job_service_cases {

// Both ways of starting a job run in the same database, one after the other. Each job is checked
// in three places: the returned model, the part row, and the job read back by id.
TEST_F(AdhocJobTest, AJobFromThePlusButtonOrAPropertyIsStoredWithItsAdhocDataAndOnePart) {
    struct Case {
        const char* name;
        AdhocJobParams params;
        QString entityType;
        std::int64_t entityId;
        QString address;
        // The part's initial answers, as stored.
        QString initialData;
    };
    const std::vector<Case> cases{
        {"plus button", plusButtonParams(), QString(), 0, QString(), QStringLiteral("{}")},
        {"property", propertyParams(QStringLiteral("Kim")), QStringLiteral("Property"), kProperty,
         QStringLiteral("14 Harbour Road"),
         QStringLiteral(R"({"PropertySize":"812 m²","StreetAddress":"14 Harbour Road",)"
                        R"("Owner":"Kim"})")}};
    // Ids count down from -1, so the plus button's job is -1 and the property's job is -2.
    std::int64_t expectedId = -1;
    for (const Case& c : cases) {
        const std::optional<JobModel> job =
            finish(adhocJobs_->createAdhocJob(c.params, adhocJobForm(kSiteVisit, "Site visit")));
        ASSERT_TRUE(job) << c.name;
        // EXPECT_EQ evaluates its arguments once, so the decrement moves on by exactly one for
        // each case.
        EXPECT_EQ(job->id, expectedId--) << c.name;
        EXPECT_EQ(job->code, QStringLiteral("adhocJob")) << c.name;
        EXPECT_EQ(job->title, QStringLiteral("Site visit")) << c.name;
        EXPECT_EQ(job->address, c.address) << c.name;
        EXPECT_TRUE(job->files.empty()) << c.name;
        ASSERT_TRUE(job->adhocAssociatedData) << c.name;
        EXPECT_EQ(job->adhocAssociatedData->formkey, QStringLiteral("key-12")) << c.name;
        EXPECT_EQ(job->adhocAssociatedData->formId, kSiteVisit) << c.name;
        // A job from the plus button has one association too, with an empty entity type and id 0,
        // so the list has one entry in both cases.
        ASSERT_EQ(job->adhocAssociatedData->entityTypes.size(), 1u) << c.name;
        EXPECT_EQ(job->adhocAssociatedData->entityTypes[0].entityType, c.entityType) << c.name;
        EXPECT_EQ(job->adhocAssociatedData->entityTypes[0].entityId, c.entityId) << c.name;

        const std::vector<SqlRow> parts = partsOfJob(job->id);
        ASSERT_EQ(parts.size(), 1u) << c.name;
        EXPECT_EQ(parts[0].integer(QStringLiteral("form_id")), kSiteVisit) << c.name;
        // This compares text, not parsed JSON, so a change in key order or spacing fails the test.
        // Without initial data the part holds "{}".
        EXPECT_EQ(parts[0].text(QStringLiteral("initial_data")), c.initialData) << c.name;
        // The form key belongs to the job's adhoc data; the part's own column stays NULL.
        EXPECT_FALSE(parts[0].text(QStringLiteral("adhoc_form_key"))) << c.name;

        // Reading the job again shows that the title was stored and not just set on the returned
        // model.
        const std::optional<JobModel> read = finish(adhocJobs_->getJobById(job->id));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->title, job->title) << c.name;
        EXPECT_TRUE(read->files.empty()) << c.name;
    }
}

// All three jobs use form 12, so their parts cannot be told apart by form id. The answers have to
// be found by job, or one owner would show up in another's form.
TEST_F(AdhocJobTest, EachJobOfOneTypeOpensWithItsOwnPropertysAnswers) {
    const AdhocFormModel siteVisit = adhocJobForm(kSiteVisit, "Site visit");
    const std::int64_t kims =
        finish(adhocJobs_->createAdhocJob(propertyParams(QStringLiteral("Kim")), siteVisit))->id;
    const std::int64_t anas =
        finish(adhocJobs_->createAdhocJob(propertyParams(QStringLiteral("Ana"), 4411), siteVisit))
            ->id;
    // Created last and without initial data, so an owner carried over from the two earlier jobs
    // would show here.
    const std::int64_t fromMap =
        finish(adhocJobs_->createAdhocJob(plusButtonParams(), siteVisit))->id;

    // Opens the job's forms and looks up "Owner" in the raw data of the first. A missing key and a
    // value that is not text both give nullopt.
    const auto ownerOf = [this](std::int64_t jobId) -> std::optional<QString> {
        const std::vector<FormBuilderModel> models = openForms(jobId);
        EXPECT_EQ(models.size(), 1u);
        const quillmere::Value* owner = models.front().rawData.find(QStringLiteral("Owner"));
        if (owner == nullptr || owner->asText() == nullptr) {
            return std::nullopt;
        }
        return *owner->asText();
    };
    EXPECT_EQ(ownerOf(kims), QStringLiteral("Kim"));
    EXPECT_EQ(ownerOf(anas), QStringLiteral("Ana"));
    EXPECT_EQ(ownerOf(fromMap), std::nullopt);
}

// The job and its part must be written as one unit. The trigger fails only the part insert, so the
// count of 0 shows that the job row was taken back with it.
TEST_F(AdhocJobTest, AFormPartThatCannotBeWrittenLeavesNoJobBehind) {
    failPartWrites();
    EXPECT_ANY_THROW(finish(
        adhocJobs_->createAdhocJob(plusButtonParams(), adhocJobForm(kSiteVisit, "Site visit"))));
    EXPECT_EQ(adhocJobCount(), 0);
    // With the trigger still in place the second creation would fail as well.
    dropFailingParts();
    // The failed attempt took no id either.
    EXPECT_EQ(finish(adhocJobs_->createAdhocJob(plusButtonParams(),
                                                adhocJobForm(kSiteVisit, "Site visit")))
                  ->id,
              -1);
}

// Creating a job does not need a readable definition; the fault appears only when the form is
// generated.
TEST_F(AdhocJobTest, AJobTypeWhoseFormCannotBeOpenedStillMakesAJobThatFailsToOpen) {
    AdhocFormModel broken = adhocJobForm(kSiteVisit, "Site visit");
    // The text stops after the colon, so it is not valid JSON.
    broken.orvaleDefinition = QStringLiteral("{\"type\":");
    const std::optional<JobModel> job =
        finish(adhocJobs_->createAdhocJob(plusButtonParams(), broken));
    ASSERT_TRUE(job);
    EXPECT_EQ(partsOfJob(job->id).size(), 1u);

    FormActionCubit forms(formService_, getForm_, save_, requestForm_, requestLocation_, complete_,
                          uncomplete_, adhocJobs_);
    // The failure is reported through the cubit's state and not by an exception, so the check
    // looks at the state.
    finish(forms.generateForm(job->id));
    EXPECT_TRUE(std::holds_alternative<FormGeneratedFailureState>(forms.state()));
}

// The polygon's points are written longitude first, while the cases below give latitude first.
// Only the polygon is passed to the service, so a job matches by its position and not by the
// property id in its adhoc data.
TEST_F(AdhocJobTest, APropertyHasAnAdhocJobWhenOneLiesInAnyRingOutsideItsHoles) {
    // A square with a hole in its middle, and a second square to the south east.
    const MapPolygon property(
        {MapPolygonRing(
             {{174, -37}, {175, -37}, {175, -36}, {174, -36}, {174, -37}},
             {{{174.4, -36.6}, {174.6, -36.6}, {174.6, -36.4}, {174.4, -36.4}, {174.4, -36.6}}}),
         MapPolygonRing({{175, -38}, {175.5, -38}, {175.5, -37.5}, {175, -37.5}, {175, -38}}, {})});
    struct Case {
        const char* name;
        std::int64_t id;
        bool hasAdhocData;
        double latitude;
        double longitude;
        bool expected;
    };
    // The point -36.5, 174.5 lies in the hole, which spans 174.4 to 174.6 and -36.6 to -36.4. The
    // last three cases show what counts as adhoc: either adhoc data or a negative id is enough,
    // and job 50 without data has neither.
    const Case cases[] = {
        {"adhoc job inside", -1, true, -36.2, 174.2, true},
        {"adhoc job in the hole", -1, true, -36.5, 174.5, false},
        {"adhoc job in the second ring", -1, true, -37.7, 175.2, true},
        {"adhoc job outside", -1, true, -35, 170, false},
        {"downloaded job with adhoc data inside", 50, true, -36.2, 174.2, true},
        {"downloaded job without adhoc data inside", 50, false, -36.2, 174.2, false},
        {"negative id without adhoc data inside", -2, false, -36.2, 174.2, true},
    };
    for (const Case& c : cases) {
        // Each case must see its own job alone; a match left from the first case would make the
        // later ones true.
        empty(QStringLiteral("job_schema"));
        // The columns are long and then lat, so the longitude is bound first. A default SqlValue
        // stores NULL for a job without adhoc data.
        finish(db().execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, long, lat, addhoc_associations) VALUES (?, ?, 'J', ?, "
                           "12, 'Job', '', 'synced', 'assigned', 0, ?, ?, ?)"),
            {SqlValue(kInstance), SqlValue(c.id), SqlValue(kUser), SqlValue(c.longitude),
             SqlValue(c.latitude),
             c.hasAdhocData
                 ? SqlValue(QStringLiteral(R"({"formkey":"key-12","formId":12,"entityTypes":)"
                                           R"([{"entityType":"Property","entityId":4410}]})"))
                 : SqlValue()}));
        EXPECT_EQ(finish(adhocJobs_->doesPropertyHaveAdhocJobCreated(property)), c.expected)
            << c.name;
    }
}

}  // namespace adhoc_job_service_cases

}  // namespace tarnwell::testing
