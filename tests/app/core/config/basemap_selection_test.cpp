/*
 * Checks how the chosen basemap moves between the preference store and the tile layer that is
 * current in MapConstants. Start-up drops a stored choice and returns to the satellite map, while
 * a selection is written first and made current only if the write succeeds. Both sides are global,
 * so the fixture loads the store from a temporary folder and resets the layer around each test.
 * The last test follows the layer into the map settings of the forms engine.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/config/map_constants.h"
#include "core/utils/json_reader.h"
#include "core/utils/shared_preferences.h"
#include "features/form/domain/forms_engine_factory.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;

class BasemapSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fatal, because without a folder the store would have no place to load from or write to.
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences::instance().load(folder_.path());
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
    }
    void TearDown() override {
        SharedPreferences::instance().unload();
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
    }

    // The store's file becomes a folder: every later write fails.
    void breakTheStore() { ASSERT_TRUE(QDir(folder_.path()).mkdir(SharedPreferences::kFileName)); }

    // Empty when the key is absent, so a test can tell "nothing stored" from stored text.
    static std::optional<QString> stored() {
        return SharedPreferences::instance().getString(MapConstants::kSelectedBaseMap);
    }

    // A new fixture object is made for each test, so each one starts with an empty folder, which
    // is deleted along with the fixture.
    QTemporaryDir folder_;
};

TEST_F(BasemapSelectionTest, StartUpForgetsAStoredChoiceWhateverItHolds) {
    // The values differ in type as well as content: broken JSON, an unknown map type, even a
    // number or a flag under a key that otherwise holds text. None of them may stop start-up from
    // removing the entry.
    const struct {
        const char* name;
        std::function<void(SharedPreferences&)> store;
    } cases[] = {
        {"the street choice",
         [](SharedPreferences& store) {
             store.setString(MapConstants::kSelectedBaseMap, MapConstants::street().toString());
         }},
        {"text that is not JSON",
         [](SharedPreferences& store) {
             store.setString(MapConstants::kSelectedBaseMap, QStringLiteral("{street"));
         }},
        {"an unknown type",
         [](SharedPreferences& store) {
             store.setString(MapConstants::kSelectedBaseMap,
                             QStringLiteral(R"({"mapTileType":"MapTileType.hybrid"})"));
         }},
        {"a number",
         [](SharedPreferences& store) {
             store.setInt(MapConstants::kSelectedBaseMap, 2);
         }},
        {"a flag",
         [](SharedPreferences& store) {
             store.setBool(MapConstants::kSelectedBaseMap, true);
         }},
    };
    for (const auto& earlier : cases) {
        SCOPED_TRACE(earlier.name);
        earlier.store(SharedPreferences::instance());
        // Makes the street map current first, so that finding the satellite map below proves a
        // reset and not just the state left by SetUp.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
        finish(MapConstants::initBasemapSelection());
        EXPECT_FALSE(SharedPreferences::instance().containsKey(MapConstants::kSelectedBaseMap));
        EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::satellite());
        // Gone from the file too, not only from memory.
        SharedPreferences::instance().load(folder_.path());
        EXPECT_FALSE(SharedPreferences::instance().containsKey(MapConstants::kSelectedBaseMap));
    }
}

TEST_F(BasemapSelectionTest, AChoiceIsStoredAndThenMadeCurrent) {
    finish(MapConstants::setBasemapSelection(MapTileType::vector));
    ASSERT_TRUE(stored());
    // Reads the text back into a basemap, which shows that the whole provider with its seven
    // credits is stored and not just the type passed in.
    const MapTileProvider street = MapTileProvider::fromJson(json::parse(*stored()));
    EXPECT_EQ(street, MapConstants::street());
    EXPECT_EQ(street.attribution.size(), 7);
    EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::street());
    EXPECT_EQ(MapConstants::tileLayer().mapUrl, TileLayerConstants(MapConstants::street()).mapUrl);

    // Choosing the basemap shown already writes it again.
    SharedPreferences::instance().remove(MapConstants::kSelectedBaseMap);
    // The street map is already current here, so a shortcut for an unchanged choice would leave
    // the key missing.
    finish(MapConstants::setBasemapSelection(MapTileType::vector));
    EXPECT_EQ(stored(), MapConstants::street().toString());

    finish(MapConstants::setBasemapSelection(MapTileType::raster));
    EXPECT_EQ(stored(), MapConstants::satellite().toString());
    EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::satellite());
}

TEST_F(BasemapSelectionTest, AFailedWriteKeepsTheBasemapThePickerMadeCurrent) {
    // The picker makes the street map current before it stores the choice.
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
    // Must come before anything is written: once the store's file exists, no folder of that name
    // can be made.
    breakTheStore();
    // Asks for the satellite map while the street map is current. Had the layer been switched
    // before the write, the next check would find the satellite map.
    EXPECT_ANY_THROW(finish(MapConstants::setBasemapSelection(MapTileType::raster)));
    EXPECT_EQ(MapConstants::tileLayer().provider, MapConstants::street());

    // At start-up the same failure fails the step.
    EXPECT_ANY_THROW(finish(MapConstants::initBasemapSelection()));
    SharedPreferences::instance().unload();
    // With no store loaded at all, start-up fails as well instead of passing over the removal.
    EXPECT_ANY_THROW(finish(MapConstants::initBasemapSelection()));
}

TEST_F(BasemapSelectionTest, TheEngineMapsTakeTheBasemapTheyAreMadeFrom) {
    const struct {
        MapTileProvider provider;
        quillmere::MapTileType type;
    } cases[] = {{MapConstants::satellite(), quillmere::MapTileType::raster},
                 {MapConstants::street(), quillmere::MapTileType::vector}};
    for (const auto& basemap : cases) {
        // Built from the case's own basemap and not from the current tile layer, so the settings
        // can be compared with exactly the layer they were made from.
        const TileLayerConstants layer(basemap.provider);
        const quillmere::MapSettings settings = mapSettingsOf(layer);
        EXPECT_EQ(settings.tileType, basemap.type);
        EXPECT_EQ(settings.urlTemplate, layer.mapUrl);
        EXPECT_EQ(settings.subdomains, layer.subdomains);
        EXPECT_EQ(settings.maxZoom, 24.0);
        EXPECT_EQ(settings.userAgentPackageName, QStringLiteral("com.kestrane.loomhold.orvale"));
        // Present for the raster map too, although the style document is what the vector address
        // points to.
        EXPECT_TRUE(bool(settings.vectorStyleLoader));
        EXPECT_TRUE(bool(settings.attributionView));
    }
    // A change of basemap gives every engine the new settings without making one.
    quillmere::FormsEngine::setSettings(
        quillmere::FormsEngineSettings{mapSettingsOf(TileLayerConstants(MapConstants::street()))});
    EXPECT_EQ(quillmere::FormsEngine::settings().mapSettings.tileType,
              quillmere::MapTileType::vector);
}

}  // namespace
}  // namespace tarnwell
