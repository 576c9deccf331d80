// The view model's loader of the user's layer selections, over the real layer service on an
// encrypted file.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/utils/service_locator.h"
#include "features/layer_selection/layer_selection_fixture.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"

namespace tarnwell::testing {
namespace {

// Tests when the view model reads the layer selections from the store and when it answers from its
// cache. The tests write rows through the fixture, call loadLayers() and compare the result with
// the cached list. An empty result or a failed read leaves nothing cached, so the next call reads
// again; a list with entries is served until reset().
class LocationLayerLoaderTest : public LayerSelectionTest {
protected:
    void SetUp() override {
        LayerSelectionTest::SetUp();
        // Clears what other tests left in the locator. The view model is built with the fixture,
        // before this registration, so it has to look the service up later.
        sl().reset();
        sl().registerSingleton<ILayerSelectionService>(std::make_shared<LayerSelectionService>(
            std::make_shared<LayerSelectionDataAccess>(sharedDb())));
    }
    void TearDown() override {
        sl().reset();
        LayerSelectionTest::TearDown();
    }

    static void addTreesLayer() {
        addLocationType(kErp, 1, QStringLiteral("Point (Single)"));
        addLayer(kErp, 10001, QStringLiteral("Trees"), 1);
        addSelection(kErp, kUser, 10001);
    }
    static QStringList namesOf(const LayerSelections& layers) {
        QStringList names;
        for (const auto& layer : layers) {
            names << layer->layerName();
        }
        return names;
    }

    LocationSelectionViewModel viewModel_;
};

TEST_F(LocationLayerLoaderTest, TheLayersAreReadUntilThereAreSomeAndThenServedFromTheCache) {
    // Nothing is stored yet. Had this empty list counted as cached, the layer added next would
    // never show up.
    EXPECT_TRUE(finish(viewModel_.loadLayers())->empty());
    EXPECT_TRUE(viewModel_.layerSelections->empty());

    addTreesLayer();
    const auto loaded = finish(viewModel_.loadLayers());
    EXPECT_EQ(namesOf(*loaded), QStringList{QStringLiteral("Trees")});
    EXPECT_EQ(viewModel_.layerSelections, loaded);

    // A layer added later is not read while the cache holds the first list.
    addLayer(kErp, 10002, QStringLiteral("Bins"), 2);
    addSelection(kErp, kUser, 10002);
    EXPECT_EQ(finish(viewModel_.loadLayers()), loaded);

    viewModel_.reset();
    EXPECT_EQ(namesOf(*finish(viewModel_.loadLayers())),
              (QStringList{QStringLiteral("Bins"), QStringLiteral("Trees")}));
    // The reload made a new list; the one handed out earlier still has its single entry.
    EXPECT_EQ(loaded->size(), 1u);
}

TEST_F(LocationLayerLoaderTest, AFailedReadReachesTheCallerAndTheNextCallReadsAgain) {
    addTreesLayer();
    forgetRegistration();
    // The error passes through to the caller, and the cache stays empty, so the call after
    // registering again succeeds.
    EXPECT_THROW(finish(viewModel_.loadLayers()), std::logic_error);
    EXPECT_TRUE(viewModel_.layerSelections->empty());

    registerAs(kErp, kUser);
    EXPECT_EQ(finish(viewModel_.loadLayers())->size(), 1u);
    // Once cached, no registration is needed to answer.
    forgetRegistration();
    EXPECT_EQ(finish(viewModel_.loadLayers())->size(), 1u);
}

}  // namespace
}  // namespace tarnwell::testing
