/*
 * Runs the layer selection service against real tables and checks what ends up in them. The data
 * access sits on an executor that logs its statements, so a test can tell an unchanged result from
 * a write that was never made. The tests cover the merge of the built-in catalogue into a user's
 * rows, the look-up by name, the switch with its callback, and the JSON readers behind the
 * catalogue. Tests that need the built-in layers run the merge first; the others seed their own
 * rows.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <stdexcept>

#include "core/error/json_type_error.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "layer_selection_fixture.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {
namespace {

// The service over the real data access, whose statements are written down.
class LayerSelectionServiceTest : public LayerSelectionTest {
protected:
    // Members are built in the order they are declared: the log before the access that writes to
    // it, and the list of toggled layers before the service whose callback fills it.
    std::shared_ptr<RecordingExecutor::Log> log_ = std::make_shared<RecordingExecutor::Log>();
    std::shared_ptr<LayerSelectionDataAccess> recordedAccess_ =
        std::make_shared<LayerSelectionDataAccess>(std::make_shared<RecordingExecutor>(db(), log_));
    std::vector<LayerSelections> toggled_;
    LayerSelectionService service_{recordedAccess_, [this](LayerSelections layers) {
                                       toggled_.push_back(layers);
                                   }};

    // Reads are logged under neither of these two kinds, so a merge that only looks counts as 0.
    std::size_t writes() const {
        return log_->ofKind("insert").size() + log_->ofKind("execute").size();
    }
};

TEST_F(LayerSelectionServiceTest, TheFirstMergeGivesTheUserTheThreeBuiltInLayersSelected) {
    finish(service_.syncLayerSelection());
    // The selection rows' own ids are cut out of the text, so the comparison does not depend on
    // them. The list comes in order of name: Job, with id 3, stands before Property, with id 2.
    EXPECT_EQ(
        shown(finish(service_.getLayers())).replaceInStrings(QRegularExpression(" sel\\d+"), ""),
        (QStringList{"Health And Safety #1 on locked", "Job #3 on", "Property #2 on"}));
    EXPECT_EQ(layerRows(), (QStringList{"7/1 Health And Safety - locked 1",
                                        "7/2 Property - editable 14.5", "7/3 Job - editable 1"}));

    // Run again after the user switched Job off: nothing is written, Job stays off.
    const auto job = finish(service_.getOptionalLayerSelectionByLayerName("Job"));
    finish(service_.toggleLayerSelection(job->copyWith(false)));
    // Clears away the statements of the first merge and of the switch, so the count below belongs
    // to the second merge alone.
    log_->entries.clear();
    finish(service_.syncLayerSelection());
    EXPECT_EQ(writes(), 0u);
    // Rows read as instance/user, layer id, state. A merge that reset existing choices would show
    // "7/3 3 on" here.
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 1 on", "7/3 2 on", "7/3 3 off"}));

    // Another user of the instance gets rows of its own; the layers are written again alike.
    registerAs(kErp, kOtherUser);
    finish(service_.syncLayerSelection());
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 1 on", "7/3 2 on", "7/3 3 off", "7/4 1 on",
                                            "7/4 2 on", "7/4 3 on"}));
    // Layers belong to the instance and selections to the user: a second user takes the selections
    // from three to six, while the layers stay at three.
    EXPECT_EQ(layerRows().size(), 3);
}

TEST_F(LayerSelectionServiceTest, AStoredLayerNamedLikeABuiltInOneInAnotherCaseCountsAsIt) {
    // Differs from the built-in Property in id, case and zoom level, so each of these shows which
    // of the two survived.
    addLayer(kErp, 50, QStringLiteral("PROPERTY"), std::nullopt, true, 16);
    addSelection(kErp, kUser, 50, false);
    finish(service_.syncLayerSelection());
    // No 7/2 row appears: layer 50 takes the place of built-in layer 2 and keeps its own level 16.
    EXPECT_EQ(layerRows(), (QStringList{"7/1 Health And Safety - locked 1", "7/3 Job - editable 1",
                                        "7/50 PROPERTY - editable 16"}));
    // The user's "off" for layer 50 survives as well, while the two layers that were lacking come
    // in switched on.
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 1 on", "7/3 3 on", "7/3 50 off"}));
}

TEST_F(LayerSelectionServiceTest, WithoutARegistrationTheMergeFailsBeforeWriting) {
    forgetRegistration();
    // The merge needs to know the registered user and instance before it can write a row, and it
    // gives up at that point.
    EXPECT_THROW(finish(service_.syncLayerSelection()), std::logic_error);
    EXPECT_THROW(finish(service_.getLayers()), std::logic_error);
    EXPECT_EQ(writes(), 0u);
    EXPECT_TRUE(layerRows().isEmpty());
}

TEST_F(LayerSelectionServiceTest, TheCatalogueIsReadThroughItsReaders) {
    const LayersApiResponse catalogue =
        LayersApiResponse::fromJson(LayerSelectionService::layerCatalogue());
    EXPECT_EQ(catalogue.version, QStringLiteral("2023.1.23214.1"));
    EXPECT_EQ(catalogue.statusCode, 200);
    EXPECT_EQ(catalogue.message, QStringLiteral("Your request was successful."));
    EXPECT_EQ(catalogue.data,
              (std::vector<MapLayerModel>{{1, "Health And Safety", 1.0, std::nullopt, false},
                                          {2, "Property", 14.5, std::nullopt, true},
                                          {3, "Job", 1.0, std::nullopt, true}}));
    // The catalogue writes this level as the integer 1 while the model holds 1.0, so the reader
    // has to take whole numbers for a decimal field. The Hydrant layer below shows the opposite:
    // an id written as 10012.0 is read as an integer.
    EXPECT_TRUE(
        LayerSelectionService::layerCatalogue()["data"][0]["visibleZoomLevel"].is_number_integer());
    // A location type's layer, as the location-type synchronisation hands it over.
    EXPECT_EQ(
        MapLayerModel::fromJson(Json::parse(
            R"({"id":10012.0,"layerName":"Hydrant","visibleZoomLevel":14.5,"locationTypeId":12,"isEditable":true})")),
        (MapLayerModel{10012, "Hydrant", 14.5, std::int64_t{12}, true}));

    // A valid layer serves as the base. Each case alters one key of a fresh copy, so a throw can
    // be traced to that key.
    const Json good = LayerSelectionService::layerCatalogue()["data"][1];
    const struct {
        const char* name;
        const char* key;
        Json value;
    } wrong[] = {{"id as text", "id", "2"},
                 {"name as a number", "layerName", 2},
                 {"zoom as text", "visibleZoomLevel", "14.5"},
                 {"location type as text", "locationTypeId", "12"},
                 {"editable as a number", "isEditable", 1},
                 {"no name", "layerName", Json::value_t::discarded}};
    for (const auto& bad : wrong) {
        SCOPED_TRACE(bad.name);
        Json layer = good;
        // A discarded value stands for "leave the key out", which tests a missing name rather than
        // a wrongly typed one.
        if (bad.value.is_discarded()) {
            layer.erase(bad.key);
        } else {
            layer[bad.key] = bad.value;
        }
        EXPECT_THROW(MapLayerModel::fromJson(layer), JsonTypeError);
    }
    for (const char* key : {"version", "statusCode", "message", "data"}) {
        Json response = LayerSelectionService::layerCatalogue();
        // An empty object is the wrong type for all four keys, which hold texts, a number and a
        // list.
        response[key] = Json::object();
        EXPECT_THROW(LayersApiResponse::fromJson(response), JsonTypeError) << key;
    }
    Json notAnObject = LayerSelectionService::layerCatalogue();
    // The list itself is well formed here and one element is not an object, so the error has to
    // come from reading the elements.
    notAnObject["data"][0] = "Health And Safety";
    EXPECT_THROW(LayersApiResponse::fromJson(notAnObject), JsonTypeError);
}

TEST_F(LayerSelectionServiceTest, TheReadByNameFindsTheExactNameWithoutItsLocationType) {
    addLocationType(kErp, 42, QStringLiteral("Point"));
    addLayer(kErp, 3, QStringLiteral("Job"));
    addLayer(kErp, 10042, QStringLiteral("Job"), 42, true, 14.5);  // a location type named "Job"
    addLayer(kErp, 10043, QStringLiteral("Bore"), 42);
    addLayer(kErp, 60, QStringLiteral("Unchosen"));
    // Layer 10042 shares the name "Job" and gets its selection row first, so taking the first
    // stored match would return the wrong layer.
    addSelection(kErp, kUser, 10042);
    const std::int64_t job = addSelection(kErp, kUser, 3, false);
    addSelection(kErp, kUser, 10043);

    // Asking repeatedly must give layer 3 each time; the answer may not vary between two rows of
    // the same name.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto found = finish(service_.getOptionalLayerSelectionByLayerName("Job"));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->layerId(), 3);
        EXPECT_EQ(found->id(), job);
        EXPECT_FALSE(found->isSelected());
    }
    // Bore exists only as a location type's layer. It is still found, but this read leaves its
    // location type and geometry empty.
    const auto bore = finish(service_.getOptionalLayerSelectionByLayerName("Bore"));
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore->geometryType(), std::nullopt);
    EXPECT_EQ(bore->locationTypeId(), std::nullopt);
    EXPECT_EQ(bore->visibleZoomLevel(), 1.0);
    // The same layer in the full list has its location type.
    EXPECT_TRUE(
        shown(finish(service_.getLayers())).contains(QRegularExpression("^Bore .* Point type42$")));
    // "job" fails on case, "Unchosen" has a layer but no selection row, and "Nowhere" has neither.
    for (const char* none : {"job", "Unchosen", "Nowhere"}) {
        EXPECT_EQ(finish(service_.getOptionalLayerSelectionByLayerName(none)), nullptr) << none;
    }
}

TEST_F(LayerSelectionServiceTest, AStoredSwitchReplacesTheMapsLayerCache) {
    addLayer(kErp, 2, QStringLiteral("Property"));
    const std::int64_t row = addSelection(kErp, kUser, 2, false);
    const LayerSelections before = finish(service_.getLayers());
    finish(service_.toggleLayerSelection(before.front()->copyWith(true)));
    EXPECT_EQ(selectionRows(), QStringList{"7/3 2 on"});
    // One switch means one call of the callback, which carries the user's layers with the new
    // value already in them.
    ASSERT_EQ(toggled_.size(), 1u);
    ASSERT_EQ(toggled_.front().size(), 1u);
    EXPECT_EQ(toggled_.front().front()->id(), row);
    EXPECT_TRUE(toggled_.front().front()->isSelected());

    // A choice never stored has no row to switch: nothing is written.
    const auto unstored = std::make_shared<LayerSelectionModel>(
        std::nullopt, 2, "Property", std::nullopt, std::nullopt, kUser, kErp, 1.0, false, true);
    // Cleared so that the log covers the failing call alone. It must stay empty even of reads, as
    // the missing id is noticed before any statement runs.
    log_->entries.clear();
    EXPECT_THROW(finish(service_.toggleLayerSelection(unstored)), std::logic_error);
    EXPECT_TRUE(log_->entries.empty());
    // Still the one call from the first switch: a failed switch does not touch the map's cache.
    EXPECT_EQ(toggled_.size(), 1u);
}

}  // namespace
}  // namespace tarnwell::testing
