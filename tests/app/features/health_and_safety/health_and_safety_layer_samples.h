/*
 * Fills the record tables with eight places and one record at each, covering points, polygons,
 * lines, a shape without lines and one far away. The coordinates that tests tap are constants
 * beside the shapes, so a shape and its constants must change together. Both functions register in
 * the service locator, so they must run after any reset of it.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/health_and_safety_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/health_and_safety_rows.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "mapview/lat_lng.h"

namespace tarnwell::testing::health_and_safety_samples {

// The encrypted file of the table tests, reached from a fixture of another kind.
struct HealthAndSafetySampleFile : TableTest {
    using TableTest::db;
    using TableTest::sharedDb;
    // Pure virtual in the test base class, so the struct needs a body here to be a complete,
    // usable type.
    void TestBody() override {}
};

// Records of every drawn kind around the main map's test centre (-41.29, 174.78) in ERP
// instance 7, under the classification "Dog on site".
inline constexpr mapview::LatLng kPoint{-41.2880, 174.7760};
// The same position as the first coordinate of place 2.
inline constexpr mapview::LatLng kMultipointFirst{-41.2930, 174.7740};
// A square of 0.004° with a hole of half its side; its middle lies in the hole.
inline constexpr GeometryExtent kHoledSquare{-41.2900, 174.7820, -41.2860, 174.7860};
// South of the hole, which begins at -41.2890, and north of the square's edge at -41.2900, so it
// lies on the filled part.
inline constexpr mapview::LatLng kInHoledSquareRing{-41.2895, 174.7840};
// Its northern edge, -41.3300, is 0.04° south of the test centre, so the square does not contain
// the centre.
inline constexpr GeometryExtent kFarSquare{-41.4000, 174.7000, -41.3300, 174.8600};
inline constexpr double kLineLatitude = -41.2950;
// On the first stretch of place 5, which runs along this latitude from 174.776 to 174.780.
inline constexpr mapview::LatLng kOnLine{-41.2950, 174.7790};
// 0.002° north of the northernmost sample edge, -41.2860.
inline constexpr mapview::LatLng kNothingHere{-41.2840, 174.7700};

// Each id is 200 plus the number of its place, which the loop in addLayerSamples() relies on.
enum SampleRecord : std::int64_t {
    point = 201,
    multipoint = 202,
    holedPolygon = 203,
    multipolygon = 204,
    lineString = 205,
    multiLineString = 206,
    emptyLines = 207,
    farPolygon = 208,
};

inline QString holedSquareText() {
    const GeometryExtent& o = kHoledSquare;
    // A quarter of the side: 0.004 / 4 = 0.001. Moving each edge inwards by that much leaves a
    // hole from -41.2890 to -41.2870 and from 174.7830 to 174.7850, half the side of the square.
    const double q = (o.maxLat - o.minLat) / 4;
    const GeometryExtent hole{o.minLat + q, o.minLong + q, o.maxLat - q, o.maxLong - q};
    auto ring = [](const GeometryExtent& box) {
        using health_and_safety_rows::number;
        // The arguments come latitude first, but GeoJSON wants longitude first, so the
        // placeholders swap each pair. The first corner is repeated at the end because a GeoJSON
        // ring must be closed.
        return QStringLiteral("[[%2,%1],[%4,%1],[%4,%3],[%2,%3],[%2,%1]]")
            .arg(number(box.minLat), number(box.minLong), number(box.maxLat), number(box.maxLong));
    };
    // In a GeoJSON polygon the first ring is the outline and those after it are holes.
    return QStringLiteral(R"({"type":"Polygon","coordinates":[%1,%2]})").arg(ring(o), ring(hole));
}

// Empties the tables, registers the file and the readers the details need, and adds the records.
inline void addLayerSamples() {
    using namespace health_and_safety_rows;
    using File = HealthAndSafetySampleFile;
    sl().registerSingleton<OfflineDatabase>(File::sharedDb());
    OfflineDatabase& db = File::db();
    readyRecordTables(db);
    addClassification(db, 1, QStringLiteral("Dog on site"),
                      QStringLiteral("A large dog roams the yard. Call before entry."));
    addPlace(db, {1, pointText(kPoint.latitude, kPoint.longitude),
                  around(kPoint.latitude, kPoint.longitude, 0)});
    // The text has longitude first and the extent latitude first. The extent is written by hand
    // and must enclose the coordinates, here -41.2936 to -41.2930 and 174.7740 to 174.7764.
    addPlace(db, {2,
                  QStringLiteral(R"({"type":"MultiPoint","coordinates":)"
                                 R"([[174.774,-41.293],[174.7752,-41.2936],[174.7764,-41.2930]]})"),
                  {-41.2936, 174.7740, -41.2930, 174.7764}});
    addPlace(db, {3, holedSquareText(), kHoledSquare});
    // Two squares with a gap between -41.289 and -41.288. One extent covers both, so a position in
    // the gap is within the bounds but in neither square.
    addPlace(db, {4,
                  QStringLiteral(R"({"type":"MultiPolygon","coordinates":[)"
                                 R"([[[174.770,-41.291],[174.772,-41.291],[174.772,-41.289],)"
                                 R"([174.770,-41.289],[174.770,-41.291]]],)"
                                 R"([[[174.770,-41.288],[174.772,-41.288],[174.772,-41.286],)"
                                 R"([174.770,-41.286],[174.770,-41.288]]]]})"),
                  {-41.291, 174.770, -41.286, 174.772}});
    // Level as far as 174.780, then it drops to -41.297, so kLineLatitude holds only for the first
    // stretch.
    addPlace(db, {5,
                  QStringLiteral(R"({"type":"LineString","coordinates":)"
                                 R"([[174.776,-41.295],[174.780,-41.295],[174.784,-41.297]]})"),
                  {-41.297, 174.776, -41.295, 174.784}});
    addPlace(db, {6,
                  QStringLiteral(R"({"type":"MultiLineString","coordinates":[)"
                                 R"([[174.776,-41.2985],[174.780,-41.2985],[174.784,-41.2990]],)"
                                 R"([[174.786,-41.2920],[174.788,-41.2880]]]})"),
                  {-41.299, 174.776, -41.288, 174.788}});
    // Has a position in its bounds but no line in its geometry, the case of a record with nothing
    // to draw.
    addPlace(db, {7, QStringLiteral(R"({"type":"MultiLineString","coordinates":[]})"),
                  around(-41.2900, 174.7800, 0)});
    addPlace(db, {8, boxPolygonText(kFarSquare), kFarSquare});
    for (std::int64_t location = 1; location <= 8; ++location) {
        // Place 1 gets record 201 (point) and place 8 gets 208 (farPolygon), so the order of the
        // places above must match the enum.
        addRecord(db, 200 + location, location);
    }
}

// The record page's manager, in the locator and in the registry as the application has it.
inline std::shared_ptr<HealthAndSafetyDetailsWidgetStateManager> registerRecordPages() {
    // The locator holds this same object, so a test can watch through the returned pointer what
    // the record pages do with it.
    auto manager = std::make_shared<HealthAndSafetyDetailsWidgetStateManager>();
    sl().registerSingleton<HealthAndSafetyDetailsWidgetStateManager>(manager);
    DetailsWidgetStateManagerRegistry::registerLocatedStateManager<
        HealthAndSafetyDetailsRootContainer, HealthAndSafetyDetailsWidgetStateManager>();
    return manager;
}

}  // namespace tarnwell::testing::health_and_safety_samples
