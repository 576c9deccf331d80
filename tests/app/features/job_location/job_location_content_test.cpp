// What a job location map draws and hits: the filtered copy of a job's locations, the ids of its
// stored locations, their box, and the tap test on plain and turned maps.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "features/job_location/presentation/utils/job_location_filter.h"
#include "features/job_location/presentation/utils/job_location_tap_test.h"
#include "features/job_location/presentation/utils/job_stored_locations.h"
#include "features/map/presentation/utils/map_tap_extent.h"
#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace job_location_content_cases {

using Selection = JobLocationMapFilterState::LayerSelection;

// Two current locations naming stored records 11 and 12, one drawn from its own data, and three
// history entries: two days and one without a date.
JobLocationsModel sampleLocations() {
    // The first history entry is chosen by its hour: 23:30 UTC on 5 March is already 6 March in
    // Auckland and still 5 March in New York. Id 11 stands in the history and among the current
    // locations, which the test of duplicates relies on. The job id is added afterwards, as the
    // JSON has none.
    return JobLocationsModel::fromJson(Json::parse(R"({
        "currentLocations": {"type": "FeatureCollection", "features": [
            {"type": "Feature", "geometry": {"type": "Point", "coordinates": [174.1, -41.1]},
             "properties": {"locationID": 11}},
            {"type": "Feature", "geometry": {"type": "Point", "coordinates": [174.2, -41.2]}},
            {"type": "Feature", "geometry": {"type": "Point", "coordinates": [174.3, -41.3]},
             "properties": {"locationID": 12, "locationTypeID": 3}}]},
        "historicLocations": [
            {"date": "2024-03-05T23:30:00Z", "locationsIDs": [21, 11]},
            {"date": "2024-04-01T01:00:00Z", "locationsIDs": [22]},
            {"date": null, "locationsIDs": [23]}]})"))
        .copyWith({.jobId = std::optional<qint64>(7)});
}

// The order of the entries is kept, so a test can list days in another order than the history
// does.
Selection lines(std::vector<std::pair<const char*, bool>> entries) {
    Selection selection;
    for (const auto& [name, selected] : entries) {
        selection.push_back(std::make_shared<const JobLocationLayerSelectionModel>(
            QString::fromUtf8(name), selected));
    }
    return selection;
}

// Gives a missing history a text of its own, so that it cannot be mistaken for an empty list. The
// day texts depend on the time zone in force.
QStringList datesOf(const JobLocationsModel& model) {
    if (!model.historicLocations) {
        return {QStringLiteral("absent")};
    }
    QStringList dates;
    for (const HistoricLocationModel& entry : *model.historicLocations) {
        dates << entry.dateString();
    }
    return dates;
}

// No row expects 99, so a missing collection cannot pass for an empty one: an expected 0 means
// that the collection is there without features.
std::size_t currentCount(const JobLocationsModel& model) {
    return model.currentLocations ? model.currentLocations->features.size() : 99;
}

// Without any selection lines the current locations stay and the history is emptied. Once there
// are lines, a part is kept only if a line with its exact name is selected. A history entry
// without a date is kept in none of the rows.
TEST(JobLocationFilterTest, KeepsTheChosenHistoryDaysAndTheCurrentLocationsWhenChosen) {
    struct Case {
        const char* name;
        const char* zone;
        Selection selection;
        QStringList dates;
        std::size_t current;
    };
    // The rows with a single date have no line for the current locations and expect 0 of them: a
    // missing line counts as not selected. In the row with both days the selection names April
    // first, but the result keeps the order of the history.
    const Case cases[] = {
        {"no choice yet", kAuckland, {}, {}, 3},
        {"nothing selected",
         kAuckland,
         lines({{"Current Locations", false}, {"06/03/2024", false}}),
         {},
         0},
        {"only a date",
         kAuckland,
         lines({{"Current Locations", false}, {"06/03/2024", true}}),
         {QStringLiteral("06/03/2024")},
         0},
        {"only the current locations",
         kAuckland,
         lines({{"Current Locations", true}, {"06/03/2024", false}}),
         {},
         3},
        {"both days and the current ones",
         kAuckland,
         lines({{"Current Locations", true}, {"01/04/2024", true}, {"06/03/2024", true}}),
         {QStringLiteral("06/03/2024"), QStringLiteral("01/04/2024")},
         3},
        // The UTC day of the first entry is the 5th: only New York sees it.
        {"a date of another time zone", kAuckland, lines({{"05/03/2024", true}}), {}, 0},
        {"the same date where it matches",
         kNewYork,
         lines({{"05/03/2024", true}}),
         {QStringLiteral("05/03/2024")},
         0},
        {"a name that only looks alike", kAuckland, lines({{"6/03/2024", true}}), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the sample is parsed and held to the end of the row, so that reading,
        // filtering and formatting the dates all happen in the same time zone.
        ScopedTimeZone zone(c.zone);
        const JobLocationsModel filtered =
            JobLocationFilter::filter(sampleLocations(), c.selection);
        EXPECT_EQ(datesOf(filtered), c.dates);
        EXPECT_EQ(currentCount(filtered), c.current);
        // The filtered copy has to carry over the fields that the selection does not concern.
        EXPECT_EQ(filtered.jobId, std::optional<qint64>(7));
    }
}

TEST(JobLocationFilterTest, AnAbsentHistoryStaysAbsentOnceAChoiceIsMade) {
    // Two kinds of nothing are told apart here: with a choice made, a missing history stays
    // missing, while an empty selection turns it into an empty list.
    JobLocationsModel model = sampleLocations();
    model.historicLocations.reset();
    EXPECT_EQ(datesOf(JobLocationFilter::filter(model, lines({{"06/03/2024", true}}))),
              QStringList{QStringLiteral("absent")});
    // Before any choice the history is emptied, not left out.
    EXPECT_EQ(datesOf(JobLocationFilter::filter(model, {})), QStringList{});
    // The model given stays as it was.
    EXPECT_EQ(model.currentLocations->features.size(), 3u);
}

// Traced: the undated entry gives 23, 5 March gives 21 and 11, 1 April gives 22, and the current
// locations add 11 and 12. The feature without properties adds nothing, and 11 appears twice, so a
// caller that needs unique ids must remove repeats itself.
TEST(JobStoredLocationsTest, IdsComeFromTheHistoryFirstThenTheCurrentLocationsDuplicatesKept) {
    // The history in the order of its date texts, the entry without a date first.
    EXPECT_EQ(JobStoredLocations::idsOf(sampleLocations()),
              (std::vector<std::int64_t>{23, 21, 11, 22, 11, 12}));
    EXPECT_TRUE(JobStoredLocations::idsOf(JobLocationsModel{}).empty());
    // Covers a history entry without an id list, one with an empty list, and a collection without
    // features; each adds nothing.
    const JobLocationsModel withoutIds = JobLocationsModel::fromJson(Json::parse(
        R"({"historicLocations": [{"date": "2024-03-05T10:00:00Z"}, {"locationsIDs": []}],
            "currentLocations": {"features": []}})"));
    EXPECT_TRUE(JobStoredLocations::idsOf(withoutIds).empty());
}

// The bounds come as south, west, north, east, and each may be left empty. An empty geometry text
// leaves the field unset instead of storing an empty string, so such a record has no geometry at
// all.
std::shared_ptr<const MapLocationModel> record(std::int64_t id, std::optional<double> latMin,
                                               std::optional<double> longMin,
                                               std::optional<double> latMax,
                                               std::optional<double> longMax, QString geometry = {},
                                               std::optional<std::int64_t> type = 1) {
    auto location = std::make_shared<MapLocationModel>();
    location->id = id;
    location->latMin = latMin;
    location->longMin = longMin;
    location->latMax = latMax;
    location->longMax = longMax;
    if (!geometry.isEmpty()) {
        location->geometry = geometry;
    }
    location->locationTypeId = type;
    return location;
}

TEST(JobStoredLocationsTest, TheBoxIsTheUnionOfTheRecordsWithAllFourBoundsClampedToTheWorld) {
    const MapLocations records{
        record(1, -41.3, 174.7, -41.2, 174.8),
        record(2, -41.5, 174.75, -41.25, 174.9),
        // Missing one bound: not in the box however far away it lies.
        record(3, -10, 10, std::nullopt, 20),
    };
    // The smallest minimum and the largest maximum are taken for each side: south -41.5 and east
    // 174.9 come from the second record, west 174.7 and north -41.2 from the first.
    const auto box = JobStoredLocations::boundsOf(records);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, mapview::LatLngBounds({-41.5, 174.7}, {-41.2, 174.9}));
    // A single record with a missing bound gives no box, just like an empty list, so the result
    // has to be checked before use.
    EXPECT_FALSE(JobStoredLocations::boundsOf({records[2]}));
    EXPECT_FALSE(JobStoredLocations::boundsOf({}));
    // Each side is limited on its own: latitudes to 90 and longitudes to 180 degrees either way.
    const auto clamped = JobStoredLocations::boundsOf({record(4, -95, -190, 95, 200)});
    EXPECT_EQ(*clamped, mapview::LatLngBounds({-90, -180}, {90, 180}));
}

TEST(JobStoredLocationsTest, RecordsAreGroupedByTypeInTheirOrderAndThoseWithoutATypeLeftOut) {
    const MapLocations records{record(1, {}, {}, {}, {}, {}, 5), record(2, {}, {}, {}, {}, {}, 3),
                               record(3, {}, {}, {}, {}, {}, std::nullopt),
                               record(4, {}, {}, {}, {}, {}, 5)};
    const auto groups = JobStoredLocations::byLocationType(records);
    // Four records but two groups, since the record without a type opens none.
    ASSERT_EQ(groups.size(), 2u);
    // The lists hold shared pointers, so this compares identity: the group contains the very
    // records given, in their original order.
    EXPECT_EQ(groups.at(5), (MapLocations{records[0], records[3]}));
    EXPECT_EQ(groups.at(3), (MapLocations{records[1]}));
}

// A 400 × 400 map at zoom 16, its centre tapped.
class JobLocationTapTestTest : public ::testing::Test {
protected:
    // Both the middle of the map and the place that is tapped, so distances in the tests can be
    // read as pixels from the screen point 200, 200.
    static constexpr mapview::LatLng kCentre{-41.25, 174.75};

    mapview::MapCamera camera(double rotation = 0) const {
        return mapview::MapCamera(kCentre, 16, rotation, QSizeF(400, 400));
    }
    // A point record at a screen offset from the centre, its box the point itself.
    TappableLocation pointAt(std::int64_t id, QPointF offset, double rotation = 0) const {
        // The offset is measured on the screen of the turned map. The rotation given here must
        // therefore be the same as the one given to hitIds, or the point lies elsewhere at the
        // tap.
        const mapview::LatLng at = camera(rotation).positionFor(QPointF(200, 200) + offset);
        // Minimum and maximum are equal, a box without area. Ten decimals are written because the
        // default six significant digits would round 174.75 and its neighbours to a thousandth of
        // a degree, far more than a pixel at zoom 16.
        return record(id, at.latitude, at.longitude, at.latitude, at.longitude,
                      QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})")
                          .arg(at.longitude, 0, 'f', 10)
                          .arg(at.latitude, 0, 'f', 10));
    }
    // Taps the centre and returns the ids in the order of the hits, so comparing the result checks
    // order and number as well.
    std::vector<std::int64_t> hitIds(const TappableLocations& locations, double rotation = 0) {
        const GeometryExtent box = MapTapExtent::around(camera(rotation), kCentre);
        std::vector<std::int64_t> ids;
        for (const TappableLocation& hit : tapTest.hits(locations, box)) {
            ids.push_back(idOf(hit));
        }
        return ids;
    }

    // One object for a whole test, so that a second tap meets whatever the first one left in it.
    JobLocationTapTest tapTest;
};

// Tried along both axes, 5 pixels inside and 5 pixels outside the limit.
TEST_F(JobLocationTapTestTest, APointWithinThirtyPixelsIsHitAndOneBeyondIsNot) {
    EXPECT_EQ(hitIds({pointAt(1, {25, 0})}), std::vector<std::int64_t>{1});
    EXPECT_EQ(hitIds({pointAt(1, {0, -25})}), std::vector<std::int64_t>{1});
    EXPECT_TRUE(hitIds({pointAt(1, {35, 0})}).empty());
    EXPECT_TRUE(hitIds({pointAt(1, {0, 35})}).empty());
}

// The tap is a square with 30 pixels to each side, and the box is the upright one in latitude and
// longitude around its corners. It reaches 30 × (|cos| + |sin|) of the angle: 30 pixels at 180°,
// about 41 at 30° and about 42.4 at 45°.
TEST_F(JobLocationTapTestTest, OnATurnedMapTheBoxHoldsTheWholeSquare) {
    // Upside down the square's two named corners swap: the box of all four still holds it.
    EXPECT_EQ(hitIds({pointAt(1, {10, 10}, 180)}, 180), std::vector<std::int64_t>{1});
    // The point is about 39.6 pixels from the centre and, at 45°, right along an axis of the map.
    // That is beyond 30 but within the 42.4 that the box reaches.
    EXPECT_EQ(hitIds({pointAt(2, {28, -28}, 45)}, 45), std::vector<std::int64_t>{2});
    // The box of a square turned 30° reaches 41 px along its axes, not 60.
    EXPECT_EQ(hitIds({pointAt(3, {0, 38}, 30)}, 30), std::vector<std::int64_t>{3});
    // At 30° the offset of 60 pixels comes to about 52 along one axis of the map, beyond the 41
    // that the box reaches.
    EXPECT_TRUE(hitIds({pointAt(4, {0, 60}, 30)}, 30).empty());
}

TEST_F(JobLocationTapTestTest, OverlappingShapesAreAllHitInOrderAndStoredBeforeInline) {
    // Screen y grows downwards, so the south-west corner has the larger y. The square reaches 100
    // pixels to each side of the tap.
    const mapview::LatLng sw = camera().positionFor({100, 300});
    const mapview::LatLng ne = camera().positionFor({300, 100});
    // Its edges lie well outside the tap box of 30 pixels, so the polygon is hit because it
    // contains the tap and not because an edge comes near. Each marker is used several times, and
    // the ring closes on its first corner.
    const QString ring = QStringLiteral(R"({"type":"Polygon","coordinates":[[[%1,%2],[%3,%2],)"
                                        R"([%3,%4],[%1,%4],[%1,%2]]]})")
                             .arg(sw.longitude, 0, 'f', 10)
                             .arg(sw.latitude, 0, 'f', 10)
                             .arg(ne.longitude, 0, 'f', 10)
                             .arg(ne.latitude, 0, 'f', 10);
    const TappableLocation polygon =
        record(5, sw.latitude, sw.longitude, ne.latitude, ne.longitude, ring);
    // A line 10 pixels below the tap, and one 60 pixels below it.
    auto lineAt = [this](std::int64_t id, double dy) {
        // The ends lie 50 pixels to the left and right, outside the tap box. The line at 10 pixels
        // is thus hit by its middle part, without an end inside the box.
        const mapview::LatLng a = camera().positionFor({150, 200 + dy});
        const mapview::LatLng b = camera().positionFor({250, 200 + dy});
        return record(id, a.latitude, a.longitude, b.latitude, b.longitude,
                      QStringLiteral(R"({"type":"LineString","coordinates":[[%1,%2],[%3,%4]]})")
                          .arg(a.longitude, 0, 'f', 10)
                          .arg(a.latitude, 0, 'f', 10)
                          .arg(b.longitude, 0, 'f', 10)
                          .arg(b.latitude, 0, 'f', 10));
    };
    // The other kind of record that the list can hold, given the same geometry and box as a stored
    // point 5 pixels off the tap in each direction, so both kinds are tested on equal terms.
    auto inlinePoint = std::make_shared<LocationModel>();
    const auto stored = std::get<std::shared_ptr<const MapLocationModel>>(pointAt(-1, {5, 5}));
    inlinePoint->id = -1;
    inlinePoint->geometry = stored->geometry;
    inlinePoint->latMin = stored->latMin;
    inlinePoint->longMin = stored->longMin;
    inlinePoint->latMax = stored->latMax;
    inlinePoint->longMax = stored->longMax;
    const TappableLocations locations{polygon, lineAt(6, 10), lineAt(7, 60), pointAt(8, {3, 3}),
                                      std::shared_ptr<const LocationModel>(inlinePoint)};
    const GeometryExtent box = MapTapExtent::around(camera(), kCentre);
    const TappableLocations hits = tapTest.hits(locations, box);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0], locations[0]);
    EXPECT_EQ(hits[1], locations[1]);
    EXPECT_EQ(hits[2], locations[3]);
    // The same record, not a copy of it.
    EXPECT_EQ(hits[3], locations[4]);
}

TEST_F(JobLocationTapTestTest, RecordsWithoutABoxOrWithAnUnreadableShapeAreSkipped) {
    // The good record lies exactly at the tap, and each copy below spoils one thing in it. All
    // five keep id 1, so it is the single entry in the result that shows that the spoiled ones
    // were skipped.
    const auto point = std::get<std::shared_ptr<const MapLocationModel>>(pointAt(1, {0, 0}));
    auto withoutBox = std::make_shared<MapLocationModel>(*point);
    // One missing side is enough to pass the record over, although its geometry is still readable.
    withoutBox->longMax.reset();
    auto notJson = std::make_shared<MapLocationModel>(*point);
    notJson->geometry = QStringLiteral("{not json");
    auto unknownType = std::make_shared<MapLocationModel>(*point);
    // Valid JSON with a shape type that the reader does not know, as opposed to the text before
    // it, which cannot be parsed at all.
    unknownType->geometry = QStringLiteral(R"({"type":"Circle","coordinates":[1,2]})");
    auto noGeometry = std::make_shared<MapLocationModel>(*point);
    noGeometry->geometry.reset();
    const TappableLocations locations{std::shared_ptr<const MapLocationModel>(withoutBox),
                                      std::shared_ptr<const MapLocationModel>(notJson),
                                      std::shared_ptr<const MapLocationModel>(unknownType),
                                      std::shared_ptr<const MapLocationModel>(noGeometry), point};
    // The records after the unreadable ones are still tested, on every tap.
    EXPECT_EQ(hitIds(locations), std::vector<std::int64_t>{1});
    EXPECT_EQ(hitIds(locations), std::vector<std::int64_t>{1});
}

TEST(MapTapExtentTest, UnturnedTheBoxIsThirtyPixelsToEachSide) {
    const mapview::MapCamera camera({-41.25, 174.75}, 16, 0, QSizeF(400, 400));
    // The tap is away from the centre here, so the box has to follow the point given and not the
    // camera's middle.
    const GeometryExtent box = MapTapExtent::around(camera, camera.positionFor({100, 120}));
    // Thirty pixels right and up from 100, 120 gives 130, 90, and thirty left and down gives 70,
    // 150; up is the smaller y.
    const mapview::LatLng ne = camera.positionFor({130, 90});
    const mapview::LatLng sw = camera.positionFor({70, 150});
    // The tolerance leaves room for rounding in the conversion, and is far smaller than a pixel.
    EXPECT_NEAR(box.maxLat, ne.latitude, 1e-12);
    EXPECT_NEAR(box.maxLong, ne.longitude, 1e-12);
    EXPECT_NEAR(box.minLat, sw.latitude, 1e-12);
    EXPECT_NEAR(box.minLong, sw.longitude, 1e-12);
}

}  // namespace job_location_content_cases
}  // namespace tarnwell::testing
