/*
 * Pins down how the layer selection feature enters the service locator: the order in which its six
 * entries are registered, and the moment at which they are created. The order is found by planting
 * entries beforehand and reading which one the duplicate error names. Creation is followed through
 * look-ups, from an untouched locator down to a stored switch that arrives in the location view
 * model. The locator and the details registry are shared by the whole process, so the fixture
 * empties both around a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/analytics/i_analytics_service.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection_root_container.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "layer_selection_fixture.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {
namespace {

class LayerSelectionRegistrationTest : public LayerSelectionTest {
protected:
    // An entry left over from another test would make the registration throw as a duplicate, so
    // the emptying has to come before the test body.
    void SetUp() override {
        LayerSelectionTest::SetUp();
        sl().reset();
        DetailsWidgetStateManagerRegistry::reset();
    }
    // Runs in the reverse order of SetUp, so the locator drops its entries before the base fixture
    // is torn down.
    void TearDown() override {
        sl().reset();
        DetailsWidgetStateManagerRegistry::reset();
        LayerSelectionTest::TearDown();
    }
};

// The factory yields a null pointer, which is enough here: the test needs the type to be taken and
// does not look the entry up.
template <typename T>
void registerStandIn() {
    sl().registerLazySingleton<T>([] { return std::shared_ptr<T>(); });
}

TEST_F(LayerSelectionRegistrationTest, SixEntriesInTheirOrder) {
    // Registering a type twice fails on the first one: entry k is registered before k + 1.
    const struct {
        const char* name;
        std::function<void()> registerStandIn;
    } entries[] = {
        {"MapLayerSelectionDetailsWidgetStateManager",
         &registerStandIn<MapLayerSelectionDetailsWidgetStateManager>},
        {"ILayerSelectionDataAccess", &registerStandIn<ILayerSelectionDataAccess>},
        {"ILayerSelectionService", &registerStandIn<ILayerSelectionService>},
        {"LayerSelectionCubit", &registerStandIn<LayerSelectionCubit>},
        {"TileCubit", &registerStandIn<TileCubit>},
        {"LayerVisibilityCubit", &registerStandIn<LayerVisibilityCubit>},
    };
    // With first = 2, the manager and the data access are free and register normally, then
    // ILayerSelectionService collides. Had the service been registered after the cubit, the error
    // would name LayerSelectionCubit instead. The six rounds together fix the whole order.
    for (std::size_t first = 0; first < std::size(entries); ++first) {
        sl().reset();
        for (std::size_t later = first; later < std::size(entries); ++later) {
            entries[later].registerStandIn();
        }
        try {
            injectLayerSelectionServiceLocator();
            ADD_FAILURE() << "registered " << entries[first].name << " twice";
        } catch (const std::logic_error& error) {
            // The leading "::" and the trailing words enclose the type name, so a longer name that
            // merely contains it does not match.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string("::") + entries[first].name
                                                           + " is already"));
        }
    }
}

TEST_F(LayerSelectionRegistrationTest, EachIsMadeAtItsFirstLookUp) {
    // These three come from outside the feature and must be present before the look-ups below
    // build objects on them.
    sl().registerSingleton<OfflineDatabase>(sharedDb());
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    sl().registerSingleton<IAnalyticsService>(analytics);
    auto locations = std::make_shared<LocationSelectionViewModel>();
    sl().registerSingleton<LocationSelectionViewModel>(locations);
    injectLayerSelectionServiceLocator();
    EXPECT_FALSE(sl().isCreated<MapLayerSelectionDetailsWidgetStateManager>());
    EXPECT_FALSE(sl().isCreated<ILayerSelectionDataAccess>());
    EXPECT_FALSE(sl().isCreated<ILayerSelectionService>());
    EXPECT_FALSE(sl().isCreated<LayerSelectionCubit>());
    EXPECT_FALSE(sl().isCreated<TileCubit>());
    EXPECT_FALSE(sl().isCreated<LayerVisibilityCubit>());

    EXPECT_EQ(sl().get<LayerVisibilityCubit>()->state(), MapLayerVisibilityInitialState());
    EXPECT_EQ(sl().get<TileCubit>()->state().status, TileStatus::initial);
    // The two holders just looked up do not need the service, so it is still not created.
    EXPECT_FALSE(sl().isCreated<ILayerSelectionService>());
    const auto cubit = sl().get<LayerSelectionCubit>();
    EXPECT_EQ(cubit->state(), LayerSelectionInitState());
    // Creating the cubit pulled in the service, and the service its data access.
    EXPECT_TRUE(sl().isCreated<ILayerSelectionService>());
    EXPECT_TRUE(sl().isCreated<ILayerSelectionDataAccess>());
    EXPECT_EQ(cubit, sl().get<LayerSelectionCubit>());

    // The details registry looks the panel's manager up when it first needs it.
    EXPECT_FALSE(sl().isCreated<MapLayerSelectionDetailsWidgetStateManager>());
    const auto manager = DetailsWidgetStateManagerRegistry::getByRootContainerType(
        RootContainerType::of<MapLayerSelectionRootContainer>());
    // Registry and locator must hand out one and the same manager, or the panel would work with a
    // second state.
    EXPECT_EQ(manager, sl().get<MapLayerSelectionDetailsWidgetStateManager>());
    EXPECT_TRUE(manager->isDetailsWidgetInactive());

    // A stored switch reaches the map's location layers through the one view model.
    finish(sl().get<ILayerSelectionService>()->syncLayerSelection());
    const LayerSelections layers = finish(sl().get<ILayerSelectionService>()->getLayers());
    // Merging and reading leave the view model alone; a switch is what fills it.
    EXPECT_TRUE(locations->layerSelections->empty());
    finish(cubit->toggleSelection(layers.front()->copyWith(false)));
    // The whole list of three layers arrives, not just the switched one, and its first entry is
    // the layer turned off.
    ASSERT_EQ(locations->layerSelections->size(), 3u);
    EXPECT_FALSE(locations->layerSelections->front()->isSelected());
}

}  // namespace
}  // namespace tarnwell::testing
