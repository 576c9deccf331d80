// The job and property layers' visibility from the user's stored layer choices and the main
// map's zoom, through the real layer service on an encrypted file.
#include "features/map/presentation/utils/map_layer_helper.h"

#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "core/utils/service_locator.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/layer_selection_fixture.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/utils/map_layer_visibility_updater.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "mapview/map_camera.h"

namespace tarnwell::testing {
namespace map_layer_helper_cases {

constexpr std::int64_t kJobLayer = 3;
constexpr std::int64_t kPropertyLayer = 2;
constexpr double kJobLevel = 10;
constexpr double kPropertyLevel = 14.5;
// Every ordered comparison with NaN is false, so a zoom check gives a different answer depending
// on which way round it is written; one row below pins the result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// none stores no selection row at all, which is a different case from a stored off.
enum class Choice { none, on, off };

struct VisibilityCase {
    const char* name;
    Choice job;
    Choice property;
    // Without a value the camera notifier is never updated, so the helper meets a notifier that
    // holds no map state.
    std::optional<double> zoom;
    // Both static flags start at this value, which tells a flag that was written from one that was
    // left alone: in the last row true stays true because nothing was stored.
    bool flagsBefore;
    // "shown <level>" or "hidden <level>", then " told" when the listeners heard it.
    const char* jobNotifier;
    // The expected flag after the run. For Job it follows the zoom as well as the choice: switched
    // on at zoom 9, below level 10, it ends false.
    bool jobFlag;
    const char* propertyNotifier;
    // For Property the flag follows the choice alone: switched on at zoom 14, below level 14.5,
    // the layer is hidden and its listeners hear nothing, yet the flag ends true.
    bool propertyFlag;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const VisibilityCase& row, std::ostream* out) {
    *out << row.name;
}

// A level counts as reached when the zoom equals it, so 14.5 shows Property and 14 does not. With
// no zoom kept, 16 lies above both levels and both layers show. "hidden 0" without "told" is a
// notifier still in its initial state.
const VisibilityCase kCases[] = {
    {"below both levels", Choice::on, Choice::on, 9, false, "hidden 0 told", false, "hidden 0",
     true},
    {"at the job level", Choice::on, Choice::on, 10, false, "shown 10 told", true, "hidden 0",
     true},
    {"between the levels", Choice::on, Choice::on, 14, false, "shown 10 told", true, "hidden 0",
     true},
    {"at the property level", Choice::on, Choice::on, 14.5, false, "shown 10 told", true,
     "shown 14.5 told", true},
    {"above both levels", Choice::on, Choice::on, 18, false, "shown 10 told", true,
     "shown 14.5 told", true},
    {"no zoom kept counts as 16", Choice::on, Choice::on, std::nullopt, false, "shown 10 told",
     true, "shown 14.5 told", true},
    {"a zoom that is no number counts as below", Choice::on, Choice::on, kNaN, true,
     "hidden 0 told", false, "hidden 0", true},
    {"both switched off, zoom below", Choice::off, Choice::off, 9, true, "hidden 0 told", false,
     "hidden 0 told", false},
    {"both switched off, zoom above", Choice::off, Choice::off, 18, true, "hidden 0 told", false,
     "hidden 0 told", false},
    {"no stored choices keep everything", Choice::none, Choice::none, 18, true, "hidden 0", true,
     "hidden 0", true},
};

// The device registered as user 3 of instance 7, the built-in Job and Property layers at the
// given levels with the case's choices, and the main map's zoom.
class MapLayerHelperTest : public LayerSelectionTest {
protected:
    void SetUp() override {
        LayerSelectionTest::SetUp();
        // The helper's flags are static and outlive a test, so they are reset both here and in
        // TearDown.
        MapLayerHelper::reset();
        sl().reset();
        // The service reads through sharedDb(), so the base class's SetUp has to run first. The
        // callback for changed selections does nothing here.
        sl().registerSingleton<ILayerSelectionService>(std::make_shared<LayerSelectionService>(
            std::make_shared<LayerSelectionDataAccess>(sharedDb()), [](LayerSelections) {}));
        sl().registerSingleton<MapDetailsStateNotifier>(camera_);
        sl().registerSingleton<JobLayerVisibilityNotifier>(job_);
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(property_);
    }
    void TearDown() override {
        // The locator lets go of the service and its data access before the base class's teardown.
        MapLayerHelper::reset();
        sl().reset();
        LayerSelectionTest::TearDown();
    }

    // Adds the layer first and then, unless the choice is none, the user's selection for it.
    static void store(std::int64_t layer, const char* name, double level, Choice choice) {
        addLayer(kErp, layer, QString::fromLatin1(name), std::nullopt, true, level);
        if (choice != Choice::none) {
            addSelection(kErp, kUser, layer, choice == Choice::on);
        }
    }

    // Folds visibility, level and signal into one string to compare with the table: a visible
    // layer at 14.5 with at least one signal caught gives "shown 14.5 told".
    static QString shown(const LayerVisibilityNotifier& notifier, const QSignalSpy& told) {
        return QStringLiteral("%1 %2%3")
            .arg(notifier.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(notifier.zoomLevel())
            .arg(told.isEmpty() ? QString() : QStringLiteral(" told"));
    }

    // The fixture shares these notifiers with the locator, so a test reads the very objects the
    // helper changes.
    std::shared_ptr<MapDetailsStateNotifier> camera_ = std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<JobLayerVisibilityNotifier> job_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<PropertyLayerVisibilityNotifier> property_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
};

class MapLayerHelperChoicesTest : public MapLayerHelperTest,
                                  public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(MapLayerHelperChoicesTest, SetsEachLayerFromItsChoiceAndTheZoom) {
    const VisibilityCase& row = GetParam();
    store(kJobLayer, "Job", kJobLevel, row.job);
    store(kPropertyLayer, "Property", kPropertyLevel, row.property);
    // Another user's and another instance's choices of the same layers play no part.
    addSelection(kErp, kOtherUser, kJobLayer, row.job != Choice::on);
    // As with the other user above, the choice is the opposite of the row's own: on becomes off,
    // while off and none become on. A lookup that ignored the user or the instance would therefore
    // change the result.
    addSelection(kOtherErp, kUser, kPropertyLayer, row.property != Choice::on);
    if (row.zoom) {
        camera_->updateMapState(mapview::MapCamera({-41, 174}, *row.zoom, 0, {400, 400}));
    }
    MapLayerHelper::jobLayerActive = row.flagsBefore;
    MapLayerHelper::propertyLayerActive = row.flagsBefore;
    // The spies start after the stores and the camera update, so they catch only signals from the
    // helper's run.
    const QSignalSpy jobTold(job_.get(), &LayerVisibilityNotifier::changed);
    const QSignalSpy propertyTold(property_.get(), &LayerVisibilityNotifier::changed);

    finish(MapLayerHelper::setMapLayerVisibility());

    EXPECT_EQ(shown(*job_, jobTold), QString::fromLatin1(row.jobNotifier));
    EXPECT_EQ(MapLayerHelper::jobLayerActive, row.jobFlag);
    EXPECT_EQ(shown(*property_, propertyTold), QString::fromLatin1(row.propertyNotifier));
    EXPECT_EQ(MapLayerHelper::propertyLayerActive, row.propertyFlag);
}

INSTANTIATE_TEST_SUITE_P(Choices, MapLayerHelperChoicesTest, ::testing::ValuesIn(kCases));

TEST_F(MapLayerHelperTest, TheBuiltInLevelsShowAPropertyLayerOnlyOnceZoomedIn) {
    // The catalogue's own levels: Job from 1, Property from 14.5.
    finish(LayerSelectionService(std::make_shared<LayerSelectionDataAccess>(sharedDb()),
                                 [](LayerSelections) {})
               .syncLayerSelection());
    // Zoom 14 lies between the two built-in levels, so Job shows and Property stays hidden.
    camera_->updateMapState(mapview::MapCamera({-41, 174}, 14, 0, {400, 400}));
    // As the home screen's map tab asks for it.
    finish(MapLayerVisibilityUpdater().setMapLayerVisibility());
    EXPECT_TRUE(job_->isVisible());
    EXPECT_EQ(job_->zoomLevel(), 1);
    EXPECT_FALSE(property_->isVisible());
    // The flag is true although the layer is hidden, as in the table's rows below the property
    // level.
    EXPECT_TRUE(MapLayerHelper::propertyLayerActive);

    // A second start after the user zoomed in: shown, and told again at the same values.
    camera_->updateMapState(mapview::MapCamera({-41, 174}, 14.5, 0, {400, 400}));
    finish(MapLayerHelper::setMapLayerVisibility());
    // Created after the first run has already shown the layer at 14.5, so the single signal
    // counted below comes from a second run that changes no value.
    const QSignalSpy told(property_.get(), &LayerVisibilityNotifier::changed);
    finish(MapLayerHelper::setMapLayerVisibility());
    EXPECT_TRUE(property_->isVisible());
    EXPECT_EQ(property_->zoomLevel(), 14.5);
    EXPECT_EQ(told.count(), 1);
}

}  // namespace map_layer_helper_cases
}  // namespace tarnwell::testing
