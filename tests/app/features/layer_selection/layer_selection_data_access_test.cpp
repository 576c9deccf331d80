/*
 * Runs the reads and writes of map layers and users' layer choices against real tables and
 * compares the rows they return or leave behind. A test plants rows with the fixture's helpers,
 * runs an operation through finish, and compares short text lines made from models or stored rows.
 * The stored registration, not an argument, tells getLayers and the switch whose rows to use, so
 * tests change it to act as another user. Two tests put a recording executor in front of the
 * database to see the order and the transaction depth of the statements.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "layer_selection_fixture.h"
#include "support/recording_executor.h"

namespace tarnwell::testing {
namespace {

using LayerSelectionDataAccessTest = LayerSelectionTest;

// Declared ahead because the coroutine below calls it before its definition.
std::vector<MapLayerModel> twoBuiltInLayers();

// The three writes of the location-type synchronisation, then its failure.
QCoro::Task<void> layerWritesThenFailure(LayerSelectionDataAccess* access,
                                         IQueryExecutor& transaction,
                                         std::shared_ptr<const LayerSelectionModel> choice) {
    // Both access and transaction are held only by pointer and reference across the awaits, so the
    // caller has to keep them alive until the task ends. The choice is taken by value and lives in
    // the coroutine itself.
    co_await access->addNewLayers(transaction, twoBuiltInLayers());
    LayerSelections choices{std::move(choice)};
    co_await access->syncUserLayerSelection(transaction, std::move(choices));
    std::vector<std::int64_t> removed{5};
    co_await access->removeLayers(transaction, std::move(removed));
    // Thrown after all three awaits, so each write has already run when the transaction learns of
    // the failure.
    throw std::runtime_error("the synchronisation failed");
}

// One locked and one editable layer with different zoom levels, so a mix-up of rows or columns
// shows in the stored text.
std::vector<MapLayerModel> twoBuiltInLayers() {
    return {{1, QStringLiteral("Health And Safety"), 1.0, std::nullopt, false},
            {2, QStringLiteral("Property"), 14.5, std::nullopt, true}};
}

TEST_F(LayerSelectionDataAccessTest, TheUsersLayersByNameWithTheirLocationTypes) {
    addLocationType(kErp, 5, QStringLiteral("Point"));
    addLocationType(kOtherErp, 6, QStringLiteral("Polygon"));
    addLocationType(kErp, 9, QStringLiteral("LineString"), false);
    addLayer(kErp, 1, QStringLiteral("Health And Safety"), std::nullopt, false);
    addLayer(kErp, 2, QStringLiteral("Property"), std::nullopt, true, 14.5);
    addLayer(kErp, 3, QStringLiteral("Job"));
    addLayer(kErp, 10005, QStringLiteral("bore"), 5, true, 14.5);
    addLayer(kErp, 10006, QStringLiteral("Culvert"), 6);  // its type only in another instance
    addLayer(kErp, 10009, QStringLiteral("Drain"), 9);    // an inactive type joins too
    addLayer(kErp, 20, QStringLiteral("No choice yet"));
    addLayer(kErp, 21, QStringLiteral("Twice"));
    addLayer(kErp, 22, QStringLiteral("Choice elsewhere"));
    addLayer(kErp, 23, QStringLiteral("Someone else's"));
    addLayer(kOtherErp, 3, QStringLiteral("Job"));
    std::vector<std::int64_t> rows;
    // The position in this list is the index into rows: rows[3] is the choice for 10005, while
    // rows[6] and rows[7] both belong to layer 21. Only layer 3 is switched off. Layers 20, 22 and
    // 23 are absent, so this user has no choice for them in this instance.
    for (std::int64_t layer : {1, 2, 3, 10005, 10006, 10009, 21, 21}) {
        rows.push_back(addSelection(kErp, kUser, layer, layer != 3));
    }
    addSelection(kOtherErp, kUser, 22);  // names a layer of this instance from another one
    addSelection(kErp, kOtherUser, 23);
    // Layer 3 exists in both instances with a choice in each; a join on the layer id alone would
    // list Job more than once.
    addSelection(kOtherErp, kUser, 3);

    const LayerSelections layers = finish(access_.getLayers(db()));
    // Capitals sort before small letters, which puts bore last. Culvert shows neither geometry nor
    // type id although its layer row stores 6, so the model's type id comes from the joined
    // location type and not from the layer. The two rows of layer 21 are both returned, in the
    // order of their ids.
    EXPECT_EQ(shown(layers),
              (QStringList{"Culvert #10006 sel" + QString::number(rows[4]) + " on",
                           "Drain #10009 sel" + QString::number(rows[5]) + " on LineString type9",
                           "Health And Safety #1 sel" + QString::number(rows[0]) + " on locked",
                           "Job #3 sel" + QString::number(rows[2]) + " off",
                           "Property #2 sel" + QString::number(rows[1]) + " on",
                           "Twice #21 sel" + QString::number(rows[6]) + " on",
                           "Twice #21 sel" + QString::number(rows[7]) + " on",
                           "bore #10005 sel" + QString::number(rows[3]) + " on Point type5"}));
    const auto& bore = layers.back();
    EXPECT_EQ(bore->userId(), kUser);
    EXPECT_EQ(bore->erpInstanceId(), kErp);
    EXPECT_EQ(bore->visibleZoomLevel(), 14.5);

    // A user without a user row has no layers; nor has one without choices.
    registerAs(kErp, 99);
    // The fixture stores only users 3 and 4, so 99 has a choice for an existing layer but no user
    // row.
    addSelection(kErp, 99, 1);
    EXPECT_TRUE(finish(access_.getLayers(db())).empty());
    registerAs(kErp, kOtherUser);
    // User 4 does have a user row and the layers stay in place, so only the missing choices can
    // explain the empty result.
    empty(QStringLiteral("user_layer_selection_schema"));
    EXPECT_TRUE(finish(access_.getLayers(db())).empty());
}

TEST_F(LayerSelectionDataAccessTest, WithoutARegistrationEveryOperationFailsAndWritesNothing) {
    addLayer(kErp, 3, QStringLiteral("Job"));
    const std::int64_t row = addSelection(kErp, kUser, 3);
    const auto choice = std::make_shared<LayerSelectionModel>(
        std::nullopt, 2, "Property", std::nullopt, std::nullopt, kUser, kErp, 14.5, true, true);
    const struct {
        const char* name;
        bool keepErpInstance;
        bool keepUser;
    } contexts[] = {
        {"none", false, false}, {"no user", true, false}, {"no ERP instance", false, true}};
    for (const auto& context : contexts) {
        SCOPED_TRACE(context.name);
        // The round before removed one or both ids, so each round starts again from a full
        // registration.
        registerAs(kErp, kUser);
        forgetRegistration(context.keepErpInstance, context.keepUser);
        EXPECT_THROW(finish(access_.getLayers(db())), std::logic_error);
        EXPECT_THROW(finish(access_.getUserLayerSelectionByLayerName(db(), "Job")),
                     std::logic_error);
        EXPECT_THROW(finish(access_.syncUserLayerSelection(db(), {choice})), std::logic_error);
        EXPECT_THROW(finish(access_.toggleLayerSelection(db(), row, false)), std::logic_error);
        // Adding and removing layers are expected to fail only for want of the ERP instance id, so
        // the round that lacks just the user leaves them out.
        if (!context.keepErpInstance) {
            EXPECT_THROW(finish(access_.addNewLayers(db(), twoBuiltInLayers())), std::logic_error);
            EXPECT_THROW(finish(access_.removeLayers(db(), {3})), std::logic_error);
        }
        EXPECT_EQ(layerRows(), QStringList{"7/3 Job - editable 1"});
        EXPECT_EQ(selectionRows(), QStringList{"7/3 3 on"});
    }
}

TEST_F(LayerSelectionDataAccessTest, NamesAreMatchedExactlyAsBoundValues) {
    // The names get the layer ids 30 to 35 in this order. They differ in case only, hold the LIKE
    // wildcards % and _, or contain quotes and SQL text.
    const QStringList names = {
        "Job", "job", "J%b", "J_b", "O'Brien \"pit\"", "x'); DROP TABLE map_layer_schema; --"};
    for (int index = 0; index < names.size(); ++index) {
        addLayer(kErp, 30 + index, names[index]);
        addSelection(kErp, kUser, 30 + index);
    }
    addLayer(kOtherErp, 40, QStringLiteral("Job"));
    addSelection(kOtherErp, kUser, 40);
    // The same layer id in another instance: its selection row belongs to that instance.
    addSelection(kOtherErp, kUser, 30);
    addSelection(kErp, kOtherUser, 30);

    // Under LIKE, J_b would also find Job and J%b, and J% would find three layers. Here the first
    // finds only layer 33 and the second nothing.
    const struct {
        QString name;
        std::vector<std::int64_t> layers;
    } lookUps[] = {
        {"Job", {30}}, {"job", {31}}, {"J%b", {32}},    {"J_b", {33}},    {"J%", {}},
        {"%", {}},     {"JOB", {}},   {names[4], {34}}, {names[5], {35}}, {"' OR '1'='1", {}},
    };
    for (const auto& lookUp : lookUps) {
        SCOPED_TRACE(lookUp.name.toStdString());
        std::vector<std::int64_t> found;
        for (const UserLayerSelectionRow& row :
             finish(access_.getUserLayerSelectionByLayerName(db(), lookUp.name))) {
            EXPECT_EQ(row.selection.userId, kUser);
            EXPECT_EQ(row.selection.erpInstanceId, kErp);
            found.push_back(row.layer.id);
        }
        // Layer 30 has three choices, for two users and two instances, but only the one of user 3
        // in instance 7 may be found, so its id appears once.
        EXPECT_EQ(found, lookUp.layers);
    }
    // Six layers from the list and one in the other instance: the name that contains a DROP TABLE
    // statement was stored and looked up as plain text.
    EXPECT_EQ(count(QStringLiteral("map_layer_schema")), 7);
}

TEST_F(LayerSelectionDataAccessTest, TheSwitchChangesOnlyTheUsersOwnRow) {
    addLayer(kErp, 3, QStringLiteral("Job"));
    addLayer(kOtherErp, 3, QStringLiteral("Job"));
    const std::int64_t own = addSelection(kErp, kUser, 3);
    const std::int64_t others = addSelection(kErp, kOtherUser, 3);
    const std::int64_t elsewhere = addSelection(kOtherErp, kUser, 3);

    finish(access_.toggleLayerSelection(db(), own, false));
    finish(access_.toggleLayerSelection(db(), others, false));
    finish(access_.toggleLayerSelection(db(), elsewhere, false));
    // An id that stands for no row: the call has to finish without an error and change nothing.
    finish(access_.toggleLayerSelection(db(), 999, false));
    // Only the first of the four calls has an effect. The rows of user 4 and of instance 8 stay on
    // although their ids were passed.
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 3 off", "7/4 3 on", "8/3 3 on"}));
    finish(access_.toggleLayerSelection(db(), own, true));
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 3 on", "7/4 3 on", "8/3 3 on"}));
}

TEST_F(LayerSelectionDataAccessTest, NewLayersAreWrittenOverTheStoredOnesOfTheirInstance) {
    // Differs from the new Property layer in name, type, editable flag and zoom, so a column left
    // out of the overwrite would show.
    addLayer(kErp, 2, QStringLiteral("Old name"), 12, false, 3.0);
    addLayer(kOtherErp, 2, QStringLiteral("Property"));
    finish(access_.addNewLayers(db(), twoBuiltInLayers()));
    finish(access_.addNewLayers(
        db(), {{10012, QStringLiteral("Hydrant"), 14.5, std::int64_t{12}, true}}));
    // The models carry no instance id; the rows land under 7, the registered instance, and layer 2
    // of instance 8 stays as it was. The old type 12 of Property is cleared to none, not kept.
    EXPECT_EQ(layerRows(),
              (QStringList{"7/1 Health And Safety - locked 1", "7/2 Property - editable 14.5",
                           "7/10012 Hydrant type12 editable 14.5", "8/2 Property - editable 1"}));
}

TEST_F(LayerSelectionDataAccessTest, TheWritesRunInsideTheCallersTransaction) {
    // A caller's transaction that fails takes the three writes with it.
    addLayer(kErp, 5, QStringLiteral("Gone soon"));
    addSelection(kErp, kUser, 5);
    const auto choice =
        std::make_shared<LayerSelectionModel>(std::nullopt, 1, "Health And Safety", std::nullopt,
                                              std::nullopt, kUser, kErp, 1.0, true, false);
    auto log = std::make_shared<RecordingExecutor::Log>();
    RecordingExecutor recorded(db(), log);
    LayerSelectionDataAccess* access = &access_;
    // A plain lambda that passes its captures as arguments to a coroutine. Were the lambda itself
    // the coroutine, its captures would live in the closure and could be gone when the task
    // resumes.
    IQueryExecutor::TransactionAction writeAndFail = [access, choice](IQueryExecutor& transaction) {
        return layerWritesThenFailure(access, transaction, choice);
    };
    EXPECT_THROW(finish(recorded.transaction(std::move(writeAndFail))), std::runtime_error);
    // Layer 5 and its choice are back, and neither the two new layers nor the new choice remain,
    // so the rollback covers the deletions as well as the insertions.
    EXPECT_EQ(layerRows(), QStringList{"7/5 Gone soon - editable 1"});
    EXPECT_EQ(selectionRows(), QStringList{"7/3 5 on"});
    // Everything ran at the caller's depth or below it, none outside it.
    for (const RecordingExecutor::Entry& entry : log->entries) {
        if (entry.kind != QStringLiteral("begin") && entry.kind != QStringLiteral("rollback")) {
            EXPECT_GE(entry.depth, 1) << entry.kind.toStdString() << ' ' << entry.sql.toStdString();
        }
    }
}

TEST_F(LayerSelectionDataAccessTest, ChoicesAreAddedOnlyForLayersTheUserHasNone) {
    addLayer(kErp, 1, QStringLiteral("Health And Safety"), std::nullopt, false);
    addLayer(kErp, 2, QStringLiteral("Property"));
    addLayer(kErp, 3, QStringLiteral("Job"));
    const std::int64_t job = addSelection(kErp, kUser, 3, true);
    const std::int64_t property = addSelection(kErp, kOtherUser, 2, false);
    // Name and zoom are fillers here: the comparison below reads only instance, user, layer and
    // the on/off flag of the stored choices.
    const auto choice = [](std::optional<std::int64_t> id, std::int64_t layer, std::int64_t user,
                           bool selected) {
        return std::make_shared<LayerSelectionModel>(id, layer, "", std::nullopt, std::nullopt,
                                                     user, kErp, 1.0, selected, true);
    };
    finish(access_.syncUserLayerSelection(
        db(), {choice(std::nullopt, 3, kUser, false),  // the user has it: kept on
               choice(std::nullopt, 1, kUser, true),   // new row
               choice(property, 2, kUser, true)}));    // its id: that row is written over
    // User 4 no longer has a line: the row with the passed id now belongs to user 3 and is on,
    // where it was off before.
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 1 on", "7/3 2 on", "7/3 3 on"}));
    // The same row id shows that the existing choice was left alone, not deleted and inserted
    // again.
    EXPECT_EQ(*select(QStringLiteral("SELECT id FROM user_layer_selection_schema WHERE "
                                     "layer_id = 3"))
                   .front()
                   .integer("id"),
              job);
}

TEST_F(LayerSelectionDataAccessTest, RemovingDeletesTheChoicesOfEveryUserFirst) {
    for (std::int64_t layer : {2, 3}) {
        addLayer(kErp, layer, QStringLiteral("Layer %1").arg(layer));
        addLayer(kOtherErp, layer, QStringLiteral("Layer %1").arg(layer));
        addSelection(kErp, kUser, layer);
        addSelection(kErp, kOtherUser, layer);
        addSelection(kOtherErp, kUser, layer);
    }
    auto log = std::make_shared<RecordingExecutor::Log>();
    RecordingExecutor recorded(db(), log);
    // An empty list must not reach the database at all, hence the empty log and the six choices
    // still stored.
    finish(access_.removeLayers(recorded, {}));
    EXPECT_TRUE(log->entries.empty());
    EXPECT_EQ(count(QStringLiteral("user_layer_selection_schema")), 6);

    // Ids beyond one statement's share are bound over several statements.
    std::vector<std::int64_t> ids{3};
    // Makes 1201 ids with the leading 3, the only one that has rows.
    for (std::int64_t id = 1000; id < 2200; ++id) {
        ids.push_back(id);
    }
    finish(access_.removeLayers(recorded, ids));
    EXPECT_EQ(layerRows(), (QStringList{"7/2 Layer 2 - editable 1", "8/2 Layer 2 - editable 1",
                                        "8/3 Layer 3 - editable 1"}));
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 2 on", "7/4 2 on", "8/3 2 on", "8/3 3 on"}));
    const QStringList statements = log->summary(true);
    // Three statements for each of the two tables. With a fixed share per statement, 1201 ids make
    // three statements only for shares of 401 to 600 ids, so a change of that size can change this
    // count.
    ASSERT_EQ(statements.size(), 6);
    // All statements on the choices come before the first one on the layers, so at no point does a
    // choice name a layer already deleted.
    for (int index = 0; index < 6; ++index) {
        EXPECT_TRUE(statements[index].contains(index < 3 ? "user_layer_selection_schema"
                                                         : "map_layer_schema"))
            << statements[index].toStdString();
        // Depth 0 means that removeLayers opens no transaction of its own; a caller who wants all
        // six statements to succeed or fail together has to pass one in.
        EXPECT_TRUE(statements[index].startsWith("execute@0"));
    }
}

}  // namespace
}  // namespace tarnwell::testing
