// The location-type and renderer reads of the map's layers, by query and from the view model's
// cache, on a real encrypted file.
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/error/state_error.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "support/fake_crash_reporter.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {

namespace location_symbology_cases {

constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;
constexpr std::int64_t kOther = ReferenceDataTest::kOtherErpInstance;

// The renderer reads, recorded on their way to the application's database.
class RecordedRendererAccess final : public LocationExternalRendererBusinessDataAccess {
public:
    // Dereferences the registered database at once, so an object of this type can be made only
    // after the base set-up.
    RecordedRendererAccess() : recorder_(std::make_unique<RecordingExecutor>(*DB::db())) {}
    // The inherited reads ask for their executor here, which is what routes them through the
    // recorder. The unique_ptr lets this const method hand out a non-const reference.
    IQueryExecutor& database() const override { return *recorder_; }
    std::size_t reads() const { return recorder_->log().ofKind(QStringLiteral("select")).size(); }

private:
    std::unique_ptr<RecordingExecutor> recorder_;
};

class LocationSymbologyReadsTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"location_type_schema", "location_external_renderer_schema"});
        rendererAccess_ = std::make_shared<RecordedRendererAccess>();
        renderers_ =
            std::make_shared<LocationExternalRendererBusinessDataService>(rendererAccess_, nullptr);
        // The view model is built without arguments, as a member, before this runs. It therefore
        // reaches the services through the locator, and both must be registered before its first
        // lookup.
        sl().registerSingleton<LocationExternalRendererBusinessDataService>(renderers_);
        sl().registerSingleton<ILocationTypeBusinessDataService>(types_);
    }

    // Rows go in in the order the tests list them, which is the table's order.
    static void renderer(std::int64_t erp, std::int64_t id, bool active, std::int64_t rendererId,
                         SqlValue symbol, const char* colour = nullptr) {
        // Plain SQL lets a row have a null symbol or colour. Width is 30 in every row, so a test
        // can tell a column that was read from the ones left null.
        finish(db().execute(
            QStringLiteral("INSERT INTO location_external_renderer_schema (erp_instance_id, id, "
                           "is_active, external_renderer_id, external_renderer_symbol_id, colour, "
                           "width) VALUES (?, ?, ?, ?, ?, ?, 30)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(rendererId),
             std::move(symbol), colour ? SqlValue(QString::fromLatin1(colour)) : SqlValue()}));
    }
    static SqlValue symbol(std::int64_t id) { return SqlValue(id); }

    // Renderer 5 of instance 7: an inactive row for symbol 1 first, then symbol 1 twice (the
    // first of them blue), a row without a symbol, and symbol 2; instance 8 has its own
    // renderer 5 with symbol 3, and instance 7 an inactive renderer 6.
    static void writeRenderers() {
        // Written first and inactive, so it separates the two read paths: a query without an
        // active filter finds 100, while the cache begins at 101.
        renderer(kErp, 100, false, 5, symbol(1), "#000000");
        renderer(kErp, 101, true, 5, symbol(1), "#0000FF");
        renderer(kErp, 102, true, 5, symbol(1), "#FF0000");
        renderer(kErp, 103, true, 5, SqlValue());
        renderer(kErp, 104, true, 5, symbol(2));
        renderer(kOther, 105, true, 5, symbol(3));
        renderer(kErp, 106, false, 6, symbol(1));
    }

    static void type(std::int64_t erp, std::int64_t id, bool active, bool requestForChange) {
        // The one-letter texts are filler; the tests depend on the id, the instance, is_active and
        // supports_request_for_change.
        finish(db().execute(
            QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, is_active, "
                           "name, default_colour, default_icon, entity_type, geometry_type, type, "
                           "supports_request_for_change) "
                           "VALUES (?, ?, ?, 'n', 'c', 'i', 'e', 'g', 't', ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}),
             SqlValue(std::int64_t{requestForChange})}));
    }

    // Made once the database is registered.
    std::shared_ptr<RecordedRendererAccess> rendererAccess_;
    std::shared_ptr<LocationExternalRendererBusinessDataService> renderers_;
    std::shared_ptr<LocationTypeBusinessDataAccess> typeAccess_ =
        std::make_shared<LocationTypeBusinessDataAccess>();
    std::shared_ptr<LocationTypeBusinessDataService> types_ =
        std::make_shared<LocationTypeBusinessDataService>(typeAccess_, nullptr);
    LocationSelectionViewModel viewModel_;
};

// Both overloads reduce a lookup to the row id, or nullopt for nothing found, so that service and
// view model answers can be compared in the same way.
std::optional<std::int64_t> idOf(const std::optional<LocationExternalRendererModel>& found) {
    return found ? std::optional<std::int64_t>(found->id) : std::nullopt;
}
std::optional<std::int64_t> idOf(const LocationSelectionViewModel::Renderer& found) {
    return found ? std::optional<std::int64_t>(found->id) : std::nullopt;
}

TEST_F(LocationSymbologyReadsTest, RequestForChangeIsAnsweredOnlyForAnActiveTypeOfTheInstance) {
    type(kErp, 1, true, true);
    type(kErp, 2, true, false);
    type(kErp, 3, false, true);
    type(kOther, 4, true, true);
    EXPECT_TRUE(finish(types_->canSupportRequestForChange(1)));
    EXPECT_FALSE(finish(types_->canSupportRequestForChange(2)));
    // An inactive type, another instance's type and an unknown id throw instead of answering
    // false, so a false means that the type was found and doesn't support it.
    for (const std::int64_t notAnswered : {3, 4, 404}) {
        EXPECT_THROW(finish(types_->canSupportRequestForChange(notAnswered)), StateError)
            << notAnswered;
    }
    forgetErpInstance();
    EXPECT_THROW(finish(types_->canSupportRequestForChange(1)), std::logic_error);
}

TEST_F(LocationSymbologyReadsTest, TheStagedTypesOfEveryInstanceAreRead) {
    // Both rows have id 1 and differ in instance alone; a size of 2 shows that staged rows are
    // neither filtered by instance nor merged by id.
    for (const std::int64_t erp : {kErp, kOther}) {
        finish(db().execute(
            QStringLiteral("INSERT INTO staging_location_type_schema (erp_instance_id, id, "
                           "is_active) VALUES (?, 1, 1)"),
            {SqlValue(erp)}));
    }
    EXPECT_EQ(finish(typeAccess_->getAllStagingTableObjects()).size(), 2u);
}

TEST_F(LocationSymbologyReadsTest, AllRenderersAreTheActiveOnesOfTheInstanceInTableOrder) {
    EXPECT_TRUE(finish(renderers_->getAllExternalRenderer(kErp)).empty());
    writeRenderers();
    std::vector<std::int64_t> ids;
    for (const LocationExternalRendererModel& model :
         finish(renderers_->getAllExternalRenderer(kErp))) {
        ids.push_back(model.id);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{101, 102, 103, 104}));
    // Index 2 is row 103, which was written with a null symbol and no colour. Columns left null
    // come back as empty optionals, not as zeros or empty texts.
    const LocationExternalRendererModel bare = finish(renderers_->getAllExternalRenderer(kErp))[2];
    EXPECT_FALSE(bare.externalRendererSymbolId);
    EXPECT_FALSE(bare.colour);
    EXPECT_FALSE(bare.imageData);
    EXPECT_FALSE(bare.xOffset);
    EXPECT_EQ(bare.width, 30);
}

TEST_F(LocationSymbologyReadsTest, QueriesReadEveryRowAndTheCacheTheActiveOnesFirstInTableOrder) {
    writeRenderers();
    // The queries read inactive rows too; the cache holds the active ones only.
    struct Case {
        const char* name;
        std::int64_t renderer;
        std::optional<std::int64_t> symbol;
        std::optional<std::int64_t> queried;
        std::optional<std::int64_t> cached;
    };
    // For renderer 5 alone the query meets rows 100 to 104 and takes 100; the cache holds 101 to
    // 104 and gives 101. Symbol 3 belongs to instance 8, so neither path finds it. Renderer 6 has
    // just the inactive row 106, which the query returns and the cache lacks.
    const Case cases[] = {
        {"a renderer alone: its first row, whichever symbol", 5, std::nullopt, 100, 101},
        {"a symbol written twice: its first row", 5, 1, 100, 101},
        {"a symbol written once", 5, 2, 104, 104},
        {"another instance's symbol", 5, 3, std::nullopt, std::nullopt},
        {"an inactive renderer", 6, std::nullopt, 106, std::nullopt},
        {"an inactive renderer's symbol", 6, 1, 106, std::nullopt},
        {"no such renderer", 7, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& lookup : cases) {
        SCOPED_TRACE(lookup.name);
        if (lookup.symbol) {
            EXPECT_EQ(idOf(finish(renderers_->getExternalRendererByExternalRendererSymbolId(
                          kErp, lookup.renderer, *lookup.symbol))),
                      lookup.queried);
            EXPECT_EQ(idOf(finish(viewModel_.getExternalRendrerByIdAndSymbolgyId(lookup.renderer,
                                                                                 *lookup.symbol))),
                      lookup.cached);
        } else {
            EXPECT_EQ(idOf(finish(renderers_->getExternalRendererById(kErp, lookup.renderer))),
                      lookup.queried);
            EXPECT_EQ(idOf(finish(viewModel_.getExternalRendrerById(lookup.renderer))),
                      lookup.cached);
        }
    }
}

TEST_F(LocationSymbologyReadsTest, ADuplicatedSymbolIsReportedOncePerRendererAndSymbol) {
    writeRenderers();
    renderer(kErp, 107, true, 8, symbol(4));
    renderer(kErp, 108, true, 8, symbol(4));
    FakeCrashReporter reporter;
    // Each round looks up two doubled symbols and a single one. Three rounds make six lookups that
    // meet a duplicate, yet two reports in all: the first round reports (5, 1) and then (8, 4),
    // and later rounds stay silent. The duplicate doesn't stop the lookup, which still returns the
    // first row.
    for (int layerBuild = 0; layerBuild < 3; ++layerBuild) {
        EXPECT_EQ(
            idOf(finish(renderers_->getExternalRendererByExternalRendererSymbolId(kErp, 5, 1))),
            100);
        EXPECT_EQ(
            idOf(finish(renderers_->getExternalRendererByExternalRendererSymbolId(kErp, 8, 4))),
            107);
        EXPECT_EQ(
            idOf(finish(renderers_->getExternalRendererByExternalRendererSymbolId(kErp, 5, 2))),
            104);
    }
    ASSERT_EQ(reporter.reports.size(), 2u);
    EXPECT_TRUE(reporter.reports[0].error.contains(QStringLiteral("renderer 5 symbol 1")));
    EXPECT_TRUE(reporter.reports[1].error.contains(QStringLiteral("renderer 8 symbol 4")));
}

TEST_F(LocationSymbologyReadsTest, LookupsThatFindTheCacheEmptyShareOneReload) {
    writeRenderers();
    // A QCoro task starts running when it is created, so all ten lookups are under way before the
    // first is awaited.
    std::vector<QCoro::Task<LocationSelectionViewModel::Renderer>> lookups;
    for (int marker = 0; marker < 5; ++marker) {
        lookups.push_back(viewModel_.getExternalRendrerByIdAndSymbolgyId(5, 2));
        lookups.push_back(viewModel_.getExternalRendrerById(5));
    }
    // Even positions asked for symbol 2, which is row 104; odd ones for renderer 5 alone, whose
    // first active row is 101.
    for (std::size_t i = 0; i < lookups.size(); ++i) {
        EXPECT_EQ(idOf(finish(std::move(lookups[i]))), i % 2 == 0 ? 104 : 101);
    }
    EXPECT_EQ(rendererAccess_->reads(), 1u);
    // Filled, the cache answers without a query; a reset empties it again.
    EXPECT_EQ(idOf(finish(viewModel_.getExternalRendrerById(5))), 101);
    EXPECT_EQ(rendererAccess_->reads(), 1u);
    viewModel_.reset();
    EXPECT_EQ(idOf(finish(viewModel_.getExternalRendrerById(5))), 101);
    EXPECT_EQ(rendererAccess_->reads(), 2u);
}

TEST_F(LocationSymbologyReadsTest, AnEmptyRendererTableIsReadAgainAtEveryLookup) {
    // A load that finds no rows counts as a cache not yet filled, so each lookup queries again:
    // two lookups, two selects. The view model still holds a list afterwards, an empty one.
    EXPECT_FALSE(finish(viewModel_.getExternalRendrerById(5)));
    EXPECT_FALSE(finish(viewModel_.getExternalRendrerByIdAndSymbolgyId(5, 1)));
    EXPECT_EQ(rendererAccess_->reads(), 2u);
    EXPECT_TRUE(viewModel_.externalRenderers->empty());
}

TEST_F(LocationSymbologyReadsTest, AFailedReloadFailsEveryWaitingLookupAndKeepsTheCache) {
    writeRenderers();
    const auto kept = finish(viewModel_.getAllExteranlRenderer());
    EXPECT_EQ(kept->size(), 4u);
    FakeCrashReporter reporter;
    forgetErpInstance();
    // getAllExteranlRenderer reloads even when the cache is filled, which is why it fails here. A
    // failed load doesn't replace the list, so the four rows stay, and the failure goes to the
    // caller without a crash report.
    EXPECT_THROW(finish(viewModel_.getAllExteranlRenderer()), std::logic_error);
    EXPECT_EQ(viewModel_.externalRenderers, kept);
    EXPECT_TRUE(reporter.reports.empty());
    // Without the reset the kept rows would answer these lookups and no reload would take place.
    // Both are started before either is awaited, and both must fail.
    viewModel_.reset();
    auto first = viewModel_.getExternalRendrerById(5);
    auto second = viewModel_.getExternalRendrerById(5);
    EXPECT_THROW(finish(std::move(first)), std::logic_error);
    EXPECT_THROW(finish(std::move(second)), std::logic_error);
    // The next lookup tries again.
    SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId, kErp);
    // The failure isn't remembered: with the instance id stored again, a new lookup loads and
    // finds the first active row.
    EXPECT_EQ(idOf(finish(viewModel_.getExternalRendrerById(5))), 101);
}

TEST_F(LocationSymbologyReadsTest, LocationTypesAreReadUntilThereAreSome) {
    // An empty answer isn't kept as final, so the types written next are found by the following
    // call.
    EXPECT_TRUE(finish(viewModel_.loadLocationTypes())->empty());
    type(kErp, 1, true, false);
    type(kErp, 2, false, false);
    const auto loaded = finish(viewModel_.loadLocationTypes());
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ(loaded->front()->id, 1);
    // Added after a non-empty load, type 3 stays unseen until the reset; then types 1 and 3 are
    // read, and 2 is left out as inactive. The list handed out earlier keeps its single entry.
    type(kErp, 3, true, false);
    EXPECT_EQ(finish(viewModel_.loadLocationTypes()), loaded);
    viewModel_.reset();
    EXPECT_EQ(finish(viewModel_.loadLocationTypes())->size(), 2u);
    EXPECT_EQ(loaded->size(), 1u);
}

}  // namespace location_symbology_cases

}  // namespace tarnwell::testing
