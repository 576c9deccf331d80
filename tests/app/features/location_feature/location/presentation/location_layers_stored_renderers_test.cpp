// The line and polygon layers over the renderer rows of a real encrypted file: each pair of
// renderer and symbol is read once per batch, and a batch whose reads fail keeps the shapes.
#include <gtest/gtest.h>

#include "features/location_feature/location/presentation/location_line_layer.h"
#include "features/location_feature/location/presentation/location_polygon_layer.h"
#include "features/location_feature/location/presentation/stored_external_renderer_lookup.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "location_layer_fakes.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// Shared by the type and the inserted rows, so that look-ups for the type's locations reach those
// rows.
constexpr std::int64_t kStoredRenderer = 5;

// Counts the reads on their way to the stored rows.
class CountedRendererReads final : public IExternalRendererLookup {
public:
    explicit CountedRendererReads(std::shared_ptr<IExternalRendererLookup> stored)
        : stored_(std::move(stored)) {}
    QCoro::Task<Renderer> rendererBySymbol(std::int64_t rendererId,
                                           std::int64_t symbolId) override {
        // This method is no coroutine: it counts when it is called and passes on the stored task
        // unawaited. A read that fails later is therefore counted too.
        ++reads;
        return stored_->rendererBySymbol(rendererId, symbolId);
    }
    QCoro::Task<Renderer> rendererById(std::int64_t rendererId) override {
        ++reads;
        return stored_->rendererById(rendererId);
    }
    int reads = 0;

private:
    std::shared_ptr<IExternalRendererLookup> stored_;
};

// Runs the shape layers against stored rows instead of the rig's fake ones. SetUp() builds the
// chain from the database through the service and the stored look-up to the counter, and context()
// hands that counter to each layer, so reads_ adds up over all layers of a test.
class LocationLayersStoredRenderersTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        // Rows left in the table could answer a look-up by renderer, which has to find the green
        // row, so the table starts empty.
        emptyTables({"location_external_renderer_schema"});
        rig_ = std::make_unique<LocationLayerRig>();
        // The data access below is constructed without a database, so the shared one is registered
        // before it is made.
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        auto service = std::make_shared<LocationExternalRendererBusinessDataService>(
            std::make_shared<LocationExternalRendererBusinessDataAccess>(), nullptr);
        reads_ = std::make_shared<CountedRendererReads>(
            std::make_shared<StoredExternalRendererLookup>(service));
        // Drops the rig's fake shape rows; context() puts the counted look-up in their place.
        rig_->shapeRows.reset();
        type_->id = 1;
        type_->defaultColour = QStringLiteral("#336699");
        type_->externalRendererId = kStoredRenderer;
        // The renderer's first row, green, has no symbol; symbol 1 is red and solid; symbol 2
        // has no row.
        row(200, std::nullopt, "#00FF00", "Dashed");
        // The stored opacity of 0.5, the same for both rows, is what the fill's alpha is checked
        // against below.
        row(201, 1, "#FF0000", "Solid");
    }
    void TearDown() override {
        // The rig goes before the base class takes down the database under it.
        rig_.reset();
        ReferenceDataTest::TearDown();
    }

    // Writes an active row with opacity 0.5 and outline width 2. Without a symbol the column gets
    // an empty SqlValue, which makes the row one that only a look-up by renderer can give.
    static void row(std::int64_t id, std::optional<std::int64_t> symbol, const char* colour,
                    const char* outlineStyle) {
        finish(db().execute(
            QStringLiteral(
                "INSERT INTO location_external_renderer_schema (erp_instance_id, id, "
                "is_active, external_renderer_id, external_renderer_symbol_id, colour, "
                "opacity, outline_width, outline_style) VALUES (?, ?, 1, ?, ?, ?, 0.5, 2, ?)"),
            {SqlValue(kErpInstance), SqlValue(id), SqlValue(kStoredRenderer),
             symbol ? SqlValue(*symbol) : SqlValue(), SqlValue(QString::fromLatin1(colour)),
             SqlValue(QString::fromLatin1(outlineStyle))}));
    }

    // Nine locations in three groups by id % 3: 1, 4 and 7 have symbol 1; 2, 5 and 8 have symbol
    // 2; 3, 6 and 9 have none. Nine locations thus make only three pairs to read.
    MapLocations locations(const QString& geometry) const {
        MapLocations all;
        for (std::int64_t id = 1; id <= 9; ++id) {
            auto location = std::make_shared<MapLocationModel>(*mapLocation(id, geometry));
            if (id % 3 != 0) {
                location->externalRendererSymbolId = id % 3;
            }
            all.push_back(location);
        }
        return all;
    }

    LocationLayerContext context() const {
        auto context = rig_->context();
        context.shapeRenderers = reads_;
        return context;
    }

    // Takes a function because the count has to be read afresh at every poll; qWaitFor() runs the
    // event loop in between, so pending work can finish. It returns false when the time is up.
    bool settledAfter(const std::function<int()>& completed, int wanted) {
        return QTest::qWaitFor([&] { return completed() >= wanted; }, remainingTestWaitMs());
    }

    std::unique_ptr<LocationLayerRig> rig_;
    std::shared_ptr<CountedRendererReads> reads_;
    std::shared_ptr<LocationTypeModel> type_ = std::make_shared<LocationTypeModel>();
};

TEST_F(LocationLayersStoredRenderersTest, EachPairIsReadOnceAndStylesAllItsLocations) {
    auto lines = std::make_unique<LocationLineLayer>(
        false, 1, type_,
        locations(QStringLiteral(R"({"type":"LineString","coordinates":[[174,-41],[175,-42]]})")),
        context());
    ASSERT_TRUE(settledAfter([&] { return lines->completedBatches(); }, 1));
    // (5, 1) by symbol; (5, 2) by symbol, then by renderer; (5, none) by renderer.
    EXPECT_EQ(reads_->reads, 4);
    // Index 0 holds id 1, so indexes 0, 3 and 6 have symbol 1 and are red and solid. Index 1 has
    // symbol 2, finds no row and falls back to the green dashed one, as does index 2 without a
    // symbol.
    for (std::size_t index = 0; index < 9; ++index) {
        const auto& line = lines->shapes()[index].at(0);
        const bool ownSymbol = (index + 1) % 3 == 1;
        EXPECT_EQ(line.color.rgba(), ownSymbol ? 0xFFFF0000u : 0xFF00FF00u) << index;
        EXPECT_EQ(line.isDotted, !ownSymbol) << index;
    }

    auto polygons = std::make_unique<LocationPolygonLayer>(
        false, 1, type_,
        locations(QStringLiteral(
            R"({"type":"Polygon","coordinates":[[[174,-41],[175,-41],[175,-42],[174,-41]]]})")),
        context());
    ASSERT_TRUE(settledAfter([&] { return polygons->completedBatches(); }, 1));
    // Four more reads for the same three pairs: a second layer's batch does not reuse what the
    // first one read.
    EXPECT_EQ(reads_->reads, 8);
    // Half of 255 is 127.5, cut down to 127 rather than rounded up.
    EXPECT_EQ(polygons->shapes()[0].at(0).polygon.fill->rgba(), qRgba(255, 0, 0, 127));
}

TEST_F(LocationLayersStoredRenderersTest, WithoutARegistrationTheBatchFailsAndTheShapesStay) {
    auto lines = std::make_unique<LocationLineLayer>(
        false, 1, type_,
        locations(QStringLiteral(R"({"type":"LineString","coordinates":[[174,-41],[175,-42]]})")),
        context());
    ASSERT_TRUE(settledAfter([&] { return lines->completedBatches(); }, 1));
    // Must come after the first batch is complete, so that there are styled shapes to lose when
    // the next one fails.
    forgetErpInstance();
    // Changing the visibility of another layer sets off the new batch, whose reads now fail.
    rig_->visibility->toggleLayerVisibility(LayerSelectionModel(
        std::nullopt, 3, QStringLiteral("Other"), std::nullopt, 2, 1, 7, 10, true, true));
    // Time for a wrong batch to show, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    settleLayers();
    // A failed batch is not counted as completed.
    EXPECT_EQ(lines->completedBatches(), 1);
    // All nine lines are still drawn, so the failure has not emptied the layer.
    EXPECT_EQ(lines->drawnLayer().polylines().size(), 9u);
}

}  // namespace
}  // namespace tarnwell::testing
