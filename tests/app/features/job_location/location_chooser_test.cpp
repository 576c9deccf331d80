// The chooser of a tap that hit several of a job's locations: where its card lies, what its
// lines read, which records it lists, and what a line tap hands on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "features/job_location/presentation/utils/location_chooser_entry.h"
#include "features/job_location/presentation/widgets/location_chooser.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace location_chooser_cases {

using Selection = JobLocationMapFilterState::LayerSelection;

// A row as the map draws it, with its type name inside the nested type. Together with record this
// gives the two kinds of tappable location, which the chooser words differently.
std::shared_ptr<const MapLocationModel> drawn(std::int64_t id, const char* typeName) {
    auto row = std::make_shared<MapLocationModel>();
    row->id = id;
    row->locationType.name = QString::fromUtf8(typeName);
    return row;
}

// A full record, as the inline layer hands on; here the type name is a field of the location
// itself.
std::shared_ptr<const LocationModel> record(std::int64_t id, const char* typeName) {
    auto location = std::make_shared<LocationModel>();
    location->id = id;
    location->locationTypeName = QString::fromUtf8(typeName);
    return location;
}

// Keeps the order of the entries, so a test can tick days in another order than the job lists
// them.
Selection chosen(std::vector<std::pair<const char*, bool>> entries) {
    Selection selection;
    for (const auto& [name, selected] : entries) {
        selection.push_back(std::make_shared<const JobLocationLayerSelectionModel>(
            QString::fromUtf8(name), selected));
    }
    return selection;
}

// Location 11 is listed on 1 April and, later in the list, on 5 March; the last entry lists
// nothing. The list keeps this order (a model read from JSON would sort it by date).
JobLocationsModel historyOfEleven() {
    JobLocationsModel locations;
    // The history is optional and has to be created before entries can be added; a job without one
    // is tested separately.
    locations.historicLocations.emplace();
    for (const char* entry : {R"({"date":"2024-04-01T01:00:00Z","locationsIDs":[11]})",
                              R"({"date":"2024-03-05T01:00:00Z","locationsIDs":[21,11]})",
                              R"({"date":"2024-03-05T04:00:00Z"})"}) {
        locations.historicLocations->push_back(HistoricLocationModel::fromJson(Json::parse(entry)));
    }
    return locations;
}

// One tap in a view of 412 by 860 and the top left corner the card should get; the corner's name
// also becomes the test's name.
struct PlacementCase {
    const char* corner;
    QPointF tap;
    QPoint expected;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) {
    *out << placement.corner;
}

class LocationChooserPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The card is 250 by 150. Where it would cross an edge it is moved back by its whole size on that
// axis: a tap at x 400 would end at 650, past 412, so the card starts at 150.
TEST_P(LocationChooserPlacementTest, TheCardStaysInsideTheView) {
    EXPECT_EQ(LocationChooser::placement(GetParam().tap, QSize(412, 860)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, LocationChooserPlacementTest,
                         ::testing::Values(PlacementCase{"upper_left", {10, 20}, {10, 20}},
                                           PlacementCase{"upper_right", {400, 30}, {150, 30}},
                                           PlacementCase{"lower_left", {5, 800}, {5, 650}},
                                           PlacementCase{"lower_right", {390, 850}, {140, 700}},
                                           // Touching the edges is inside.
                                           PlacementCase{"exact_fit", {162, 710}, {162, 710}}),
                         [](const auto& info) { return std::string(info.param.corner); });

// Moved back past the origin in a view smaller than the card: at 0, never negative.
TEST(LocationChooserSmallViewTest, ACardLargerThanTheViewStartsAtTheOrigin) {
    // Here 100 + 250 exceeds 200 and 100 + 150 exceeds 120, so moving back gives -150 and -50, and
    // both are raised to 0.
    EXPECT_EQ(LocationChooser::placement({100, 100}, QSize(200, 120)), QPoint(0, 0));
}

// One location with a filter choice and the line expected for it; the history is the same for
// every case.
struct EntryCase {
    const char* what;
    TappableLocation location;
    Selection choice;
    const char* text;
};

void PrintTo(const EntryCase& entry, std::ostream* out) {
    *out << entry.what;
}

class LocationChooserEntryTest : public ::testing::TestWithParam<EntryCase> {
protected:
    // Days are named in local time, so the zone is fixed for the length of each test; otherwise an
    // entry's date could shift with the machine's own zone.
    ScopedTimeZone zone_{kAuckland};
};

TEST_P(LocationChooserEntryTest, ALineReadsTheTypeNameAndTheChosenDayThatListsIt) {
    EXPECT_EQ(LocationChooserEntry::text(GetParam().location, historyOfEleven(), GetParam().choice),
              QString::fromUtf8(GetParam().text));
}

// A full record shows its type name alone, even on a ticked day that lists it. A drawn row adds
// the day only if that day is ticked and lists the row. A null record falls back to the word
// Location.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LocationChooserEntryTest,
    ::testing::Values(
        EntryCase{"record", record(11, "Hydrant"), chosen({{"05/03/2024", true}}), "Hydrant"},
        EntryCase{"drawn_no_day", drawn(11, "Valve"), chosen({{"Current Locations", true}}),
                  "Valve"},
        EntryCase{"drawn_day_unticked", drawn(11, "Valve"), chosen({{"05/03/2024", false}}),
                  "Valve"},
        EntryCase{"drawn_day", drawn(11, "Valve"), chosen({{"05/03/2024", true}}),
                  "Valve - 05/03/2024"},
        // Both days are ticked: the entry earlier in the job's list names the day.
        EntryCase{"drawn_two_days", drawn(11, "Valve"),
                  chosen({{"05/03/2024", true}, {"01/04/2024", true}}), "Valve - 01/04/2024"},
        EntryCase{"drawn_not_listed", drawn(12, "Valve"), chosen({{"05/03/2024", true}}), "Valve"},
        EntryCase{"other", std::shared_ptr<const LocationModel>(), chosen({}), "Location"}),
    [](const auto& info) { return std::string(info.param.what); });

// The default job has no history at all, which must be accepted even though a day is ticked.
TEST(LocationChooserNoHistoryTest, AJobWithoutHistoryGivesNoDate) {
    EXPECT_EQ(LocationChooserEntry::text(drawn(11, "Valve"), JobLocationsModel{},
                                         chosen({{"05/03/2024", true}})),
              QStringLiteral("Valve"));
}

// The row and the inline record share id 11 though they are of different kinds, so the id decides
// what counts as the same location. The first one met is kept, and the order of the rest does not
// change.
TEST(LocationChooserListTest, ALocationDrawnTwiceIsListedOnceInTheMapsOrder) {
    const auto stored = drawn(11, "Valve");
    const auto inlineTwin = record(11, "Valve");
    const auto other = record(-1, "Hydrant");
    const TappableLocations distinct = distinctLocations({stored, other, inlineTwin});
    ASSERT_EQ(distinct.size(), 2u);
    EXPECT_EQ(distinct[0], TappableLocation(stored));
    EXPECT_EQ(distinct[1], TappableLocation(other));
}

TEST(LocationChooserWidgetTest, ItsLinesArePlainTextAndATapChoosesThatLinesLocation) {
    ScopedTimeZone zone{kAuckland};
    // Declared before the chooser, which it owns as parent; it has to be resized first, because
    // the card is placed by the size of the view.
    QWidget view;
    view.resize(412, 860);
    // The name carries markup and an ampersand on purpose. A single ampersand in a button's text
    // marks a shortcut key, so it must be doubled to be seen.
    const auto first = drawn(11, "<b>Valve</b> & pit");
    const auto second = record(-3, "Hydrant");
    std::vector<TappableLocation> picked;
    auto* chooser = new LocationChooser(
        {first, second}, {390, 850}, historyOfEleven(), chosen({{"05/03/2024", true}}),
        [&picked](const TappableLocation& location) { picked.push_back(location); }, &view);
    view.show();
    // Same tap as the lower right placement case: 390 - 250 = 140 and 850 - 150 = 700.
    EXPECT_EQ(chooser->pos(), QPoint(140, 700));
    EXPECT_EQ(chooser->size(), QSize(250, 150));
    ASSERT_EQ(chooser->entries().size(), 2);
    // The button shows the ampersand, and no markup is read.
    EXPECT_EQ(chooser->entries()[0]->text(), QStringLiteral("<b>Valve</b> && pit - 05/03/2024"));
    EXPECT_EQ(chooser->entries()[1]->text(), QStringLiteral("Hydrant"));
    EXPECT_EQ(chooser->entries()[0]->font().pixelSize(), 10);

    // Clicks the second line and not the first, so a handler that always passed on the first
    // location would be caught.
    QTest::mouseClick(chooser->entries()[1], Qt::LeftButton);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked.front(), TappableLocation(second));
}

// In a view of 800 by 1280 the text is 12 pixels high, against 10 in the phone-sized view. The
// view is not shown here, since the lines and their fonts exist from construction on.
TEST(LocationChooserWidgetTest, OnATabletInPortraitTheLinesAreLarger) {
    QWidget view;
    view.resize(800, 1280);
    auto* chooser = new LocationChooser(
        {drawn(1, "A"), drawn(2, "B")}, {10, 10}, {}, {}, [](const TappableLocation&) {}, &view);
    EXPECT_EQ(chooser->entries()[0]->font().pixelSize(), 12);
}

}  // namespace location_chooser_cases
}  // namespace tarnwell::testing
