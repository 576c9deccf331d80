/*
 * Drives the selection and filter cubits of job locations directly, with no widget or map. In the
 * cubit tests a StateRecorder is attached to a fresh cubit, the setters are called, and the
 * recorded states are checked for number, order and content. Both selection cubits drop a state
 * equal to the one before, while the filter cubit reports repeated choices too. Further tests
 * cover state equality, the JSON of a layer choice and the registrations in the service locator,
 * which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/utils/service_locator.h"
#include "features/job/presentation/widgets/i_job_location_map_factory.h"
#include "features/job_location/domain/models/job_location_layer_selection_model.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/cubit/select_location_on_map_cubit.h"
#include "service_locator_functions.h"
#include "state_recorder.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// Each call makes a new object, so two records with the same id are still different pointers. The
// identity checks below depend on that.
std::shared_ptr<const LocationModel> locationWithId(std::int64_t id) {
    auto location = std::make_shared<LocationModel>();
    location->id = id;
    return location;
}

using HitLocation = SelectLocationOnMapState::HitLocation;

TEST(SelectLocationOnMapCubitTest, DeliversTheFirstResetButNoRepeatedState) {
    SelectLocationOnMapCubit cubit;
    testing::StateRecorder recorder(cubit);
    // The first emission goes out although it equals the initial state.
    cubit.reset();
    cubit.reset();
    // Stops the test here if nothing was recorded, since indexing an empty vector would be
    // undefined.
    ASSERT_EQ(recorder.states.size(), 1u);
    EXPECT_EQ(recorder.states[0].kind(), SelectLocationOnMapState::Kind::init);

    const auto a = locationWithId(1);
    const auto b = locationWithId(2);
    cubit.setLocations({a, b}, QPointF(10, 20));
    // Another list of the same records in the same order at the same place is no change.
    cubit.setLocations(std::vector<HitLocation>{a, b}, QPointF(10, 20));
    ASSERT_EQ(recorder.states.size(), 2u);
    EXPECT_EQ(recorder.states[1].text(), QStringLiteral("Locations Set"));
    EXPECT_EQ(recorder.states[1].offset(), QPointF(10, 20));

    // Each of these three calls changes one thing: the offset by a millionth, then the order, then
    // the object behind id 1. Together with the two states so far that makes five.
    cubit.setLocations({a, b}, QPointF(10, 20.000001));
    cubit.setLocations({b, a}, QPointF(10, 20.000001));
    cubit.setLocations({b, locationWithId(1)}, QPointF(10, 20.000001));
    EXPECT_EQ(recorder.states.size(), 5u);
}

TEST(SelectInlineLocationCubitTest, DropsRepeatsAndTellsRecordsApartByIdentity) {
    SelectInlineLocationCubit cubit;
    EXPECT_EQ(cubit.state().text(), QStringLiteral("Init"));
    testing::StateRecorder recorder(cubit);
    // Clearing and resetting twice each leaves one state per pair. The three setLocation calls
    // leave two, as the last brings a new object with the same id 7, so four are expected in all.
    cubit.clearLocations();
    cubit.clearLocations();
    cubit.reset();
    cubit.reset();
    const auto record = locationWithId(7);
    cubit.setLocation(record);
    cubit.setLocation(record);
    cubit.setLocation(locationWithId(7));

    std::vector<QString> texts;
    for (const SelectInlineLocationState& state : recorder.states) {
        texts.push_back(state.text());
    }
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Clear"), QStringLiteral("reset Set"),
                                           QStringLiteral("Locations Set"),
                                           QStringLiteral("Locations Set")}));
    // A state without a record reports id 0.
    EXPECT_EQ(recorder.states[0].id(), 0);
    EXPECT_EQ(recorder.states[2].id(), 7);
    EXPECT_NE(recorder.states[2].location(), recorder.states[3].location());
}

TEST(SelectionStateEqualityTest, ComparesTheFieldsOfEachFamily) {
    const auto record = locationWithId(3);
    // Inline: kind, text and the record itself.
    EXPECT_EQ(SelectInlineLocationSetState(record), SelectInlineLocationSetState(record));
    EXPECT_NE(SelectInlineLocationSetState(record),
              SelectInlineLocationSetState(locationWithId(3)));
    // Neither side is given a record, so the two can differ only by kind or text.
    EXPECT_NE(SelectInlineLocationState(SelectInlineLocationResetState()),
              SelectInlineLocationState(SelectInlineLocationCleartState()));
    EXPECT_EQ(SelectInlineLocationResetState(), SelectInlineLocationResetState());

    // On the map: kind, text, the records in order and the offset.
    const std::vector<HitLocation> hits{record};
    EXPECT_EQ(SelectLocationOnMapLocationsSetState(hits, QPointF(1, 2)),
              SelectLocationOnMapLocationsSetState(hits, QPointF(1, 2)));
    EXPECT_NE(SelectLocationOnMapLocationsSetState(hits, QPointF(1, 2)),
              SelectLocationOnMapLocationsSetState(hits, QPointF(1, 3)));
    // An empty hit list at the origin must stay distinct from the initial state, so that a tap on
    // nothing is not taken for no tap at all.
    EXPECT_NE(SelectLocationOnMapLocationsSetState({}, QPointF(0, 0)),
              SelectLocationOnMapState(SelectLocationOnMapInitState()));
    EXPECT_EQ(SelectLocationOnMapInitState(), SelectLocationOnMapInitState());
}

TEST(JobLocationMapFilterCubitTest, EveryChoiceGivesTwoStatesWithTheVeryEntries) {
    JobLocationMapFilterCubit cubit;
    EXPECT_EQ(cubit.state().text(), QStringLiteral("Init"));
    EXPECT_TRUE(cubit.state().layerSelection().empty());
    testing::StateRecorder recorder(cubit);

    // Even an empty selection, equal to the initial one, gives its two states.
    cubit.setLayerSelection({});
    const auto current = std::make_shared<const JobLocationLayerSelectionModel>(
        QStringLiteral("Current Locations"), true);
    const JobLocationMapFilterState::LayerSelection choice{current};
    cubit.setLayerSelection(choice);
    cubit.setLayerSelection(choice);

    // Three calls with two states each make six; the repeated choice is not dropped.
    ASSERT_EQ(recorder.states.size(), 6u);
    for (std::size_t i = 0; i < recorder.states.size(); ++i) {
        EXPECT_EQ(recorder.states[i].text(), i % 2 == 0 ? QStringLiteral("Layer Selection Changed")
                                                        : QStringLiteral("Layer Selection"));
    }
    // Index 1 closes the first call and index 5 the third.
    EXPECT_TRUE(recorder.states[1].layerSelection().empty());
    ASSERT_EQ(recorder.states[5].layerSelection().size(), 1u);
    // Compares pointers: the state must hold the very entry that was passed in, not an equal copy.
    EXPECT_EQ(recorder.states[5].layerSelection()[0], current);
}

TEST(JobLocationLayerSelectionModelTest, WritesItsNameFirstAndCopiesWithANewFlag) {
    const JobLocationLayerSelectionModel current(QStringLiteral("Current Locations"), true);
    // The dumped text is compared as a whole, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(current.toJson().dump(), R"({"layerName":"Current Locations","isSelected":true})");
    const JobLocationLayerSelectionModel hidden = current.copyWith(false);
    EXPECT_EQ(hidden.toJson().dump(), R"({"layerName":"Current Locations","isSelected":false})");
    EXPECT_TRUE(current.isSelected());
}

TEST(JobLocationRegistrationTest, OneFilterServesTheWholeRun) {
    // Starts from an empty locator, whatever an earlier test registered, and the reset at the end
    // leaves nothing for later ones.
    sl().reset();
    injectJobLocationServiceLocator();
    const auto filter = sl().get<JobLocationMapFilterCubit>();
    EXPECT_EQ(filter, sl().get<JobLocationMapFilterCubit>());
    EXPECT_EQ(filter->state().text(), QStringLiteral("Init"));
    // The job page finds the map of a job's locations here.
    EXPECT_TRUE(sl().isRegistered<IJobLocationMapFactory>());
    sl().reset();
}

}  // namespace
}  // namespace tarnwell
