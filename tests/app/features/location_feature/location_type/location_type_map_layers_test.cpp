// The location types' layer step on a real encrypted file: the layer catalogue and the users'
// choices that the stored types of two ERP instances leave, through the real layer store found
// in the service locator, inside one transaction.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/utils/service_locator.h"
#include "features/layer_selection/layer_selection_fixture.h"
#include "features/layer_selection/recording_layer_selection_data_access.h"
#include "features/location_feature/location_type/data/location_type_business_data_access.h"

namespace tarnwell::testing {

namespace location_type_map_layer_cases {

using Layers = RecordingLayerSelectionDataAccess;

// Runs the step against real tables, with a recorder in front of the layer store that notes each
// write and can be told to fail at one of them. The step finds both the database and that store in
// the locator, so SetUp must register them before the first sync().
class LocationTypeMapLayersTest : public LayerSelectionTest {
protected:
    void SetUp() override {
        LayerSelectionTest::SetUp();
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<ILayerSelectionDataAccess>(layers_);
    }
    void TearDown() override {
        sl().reset();
        LayerSelectionTest::TearDown();
    }

    // A missing name is stored as SQL NULL, which is not the same as an empty name. The geometry
    // type is the same for every row, as these tests don't vary it.
    static void addType(std::int64_t erp, std::int64_t id, std::optional<QString> name,
                        bool active = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, name, "
                           "is_active, geometry_type) VALUES (?, ?, ?, ?, 'Point (Single)')"),
            {SqlValue(erp), SqlValue(id), name ? SqlValue(*name) : SqlValue(),
             SqlValue(std::int64_t{active ? 1 : 0})}));
    }
    // Changes only the flag, so a type can go and come back under the same id.
    static void setActive(std::int64_t erp, std::int64_t id, bool active) {
        finish(db().execute(QStringLiteral("UPDATE location_type_schema SET is_active = ? WHERE "
                                           "erp_instance_id = ? AND id = ?"),
                            {SqlValue(std::int64_t{active ? 1 : 0}), SqlValue(erp), SqlValue(id)}));
    }
    // Empties the tables of both instances so that one case can't leak into the next. The
    // registration is left alone.
    static void startAfresh() {
        for (const char* table :
             {"map_layer_schema", "user_layer_selection_schema", "location_type_schema"}) {
            empty(QString::fromLatin1(table));
        }
    }

    // Waits for the step to finish; an error in it is thrown from here, which the failure test
    // relies on.
    void sync() { finish(types_.syncLocationTypesWithMapLayerSchema()); }

    // Kept by the fixture as well as by the locator, so that the tests can read its writes and set
    // its failure point.
    std::shared_ptr<Layers> layers_ =
        std::make_shared<Layers>(std::make_shared<LayerSelectionDataAccess>(sharedDb()));
    LocationTypeBusinessDataAccess types_;
};

// Registered to ERP instance 7 as user 3; user 4 shares the instance, ERP instance 8 is another.
TEST_F(LocationTypeMapLayersTest, TheLayersAndChoicesThatTheStoredTypesLeave) {
    const QString longName(10000, QLatin1Char('n'));
    // The expected rows read "instance/layer name type editable-or-locked zoom" and "instance/user
    // layer on-or-off".
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList layers;
        QStringList selections;
    };
    // A type's layer id is 10000 plus the type id, so type 5 owns layer 10005, while ids such as 1
    // belong to built-in layers.
    const Case cases[] = {
        {"a new type gets an editable layer and one choice, off; a type named Property none",
         [] {
             addType(kErp, 5, QStringLiteral("Trees"));
             // Only this exact spelling is left out; the next case shows that "property" in lower
             // case gets a layer.
             addType(kErp, 7, QStringLiteral("Property"));
         },
         {"7/10005 Trees type5 editable 14.5"},
         {"7/3 10005 off"}},
        {"lower-case property, no name and ten thousand characters; type 3 is layer 10003",
         [&longName] {
             addType(kErp, 1, QStringLiteral("property"));
             // A type without a name still gets a layer, called "unknown".
             addType(kErp, 2, std::nullopt);
             addType(kErp, 3, longName);
         },
         {"7/10001 property type1 editable 14.5", "7/10002 unknown type2 editable 14.5",
          "7/10003 " + longName + " type3 editable 14.5"},
         {"7/3 10001 off", "7/3 10002 off", "7/3 10003 off"}},
        {"a stored layer takes the type's name, zoom and flag; the user's choice stays",
         [] {
             addType(kErp, 5, QStringLiteral("Trees"));
             // Differs from the type in name, editable flag and zoom, so all three must be seen to
             // change, while the choice stored as on must not go back to off.
             addLayer(kErp, 10005, QStringLiteral("Shrubs"), 5, false, 1.0);
             addSelection(kErp, kUser, 10005, true);
         },
         {"7/10005 Trees type5 editable 14.5"},
         {"7/3 10005 on"}},
        {"a type renamed Property keeps its layer under the earlier name",
         [] {
             addType(kErp, 5, QStringLiteral("Property"));
             // Leaving out a type named Property means its stored layer is neither renamed nor
             // removed.
             addLayer(kErp, 10005, QStringLiteral("Trees"), 5, true, 14.5);
             addSelection(kErp, kUser, 10005, false);
         },
         {"7/10005 Trees type5 editable 14.5"},
         {"7/3 10005 off"}},
        {"an inactive type loses its layer and every user's choices, in this instance only",
         [] {
             addType(kErp, 9, QStringLiteral("Drain"), false);
             // Active in instance 8, whose layer keeps zoom 1 instead of getting 14.5: the step
             // doesn't even refresh the layers of an instance the user isn't registered to.
             addType(kOtherErp, 9, QStringLiteral("Drain"));
             addLayer(kErp, 10009, QStringLiteral("Drain"), 9);
             addLayer(kOtherErp, 10009, QStringLiteral("Drain"), 9);
             addSelection(kErp, kUser, 10009);
             // The removal covers every user of the instance, not just the registered one.
             addSelection(kErp, kOtherUser, 10009);
             addSelection(kOtherErp, kUser, 10009);
         },
         {"8/10009 Drain type9 editable 1"},
         {"8/3 10009 on"}},
        {"the same type id in another instance gets nothing here",
         [] {
             addType(kErp, 5, QStringLiteral("Trees"));
             addType(kOtherErp, 5, QStringLiteral("Bushes"));
         },
         {"7/10005 Trees type5 editable 14.5"},
         {"7/3 10005 off"}},
        {"with no inactive type nothing goes: built-in layers and a vanished type's layer stay",
         [] {
             addType(kErp, 5, QStringLiteral("Trees"));
             addLayer(kErp, 1, QStringLiteral("Health And Safety"), std::nullopt, false);
             // No type 42 is stored. Removal goes by types marked inactive, not by layers whose
             // type is missing, so this layer stays.
             addLayer(kErp, 10042, QStringLiteral("Gone"), 42);
             addSelection(kErp, kUser, 1);
             addSelection(kErp, kOtherUser, 10042, false);
         },
         {"7/1 Health And Safety - locked 1", "7/10005 Trees type5 editable 14.5",
          "7/10042 Gone type42 editable 1"},
         {"7/3 1 on", "7/3 10005 off", "7/4 10042 off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        c.arrange();
        // The recorder lives as long as the test, so the writes of the previous case must go
        // before this one is counted.
        layers_->writes.clear();
        sync();
        EXPECT_EQ(layerRows(), c.layers);
        EXPECT_EQ(selectionRows(), c.selections);
        // Every write went through the transaction, not around it.
        EXPECT_EQ(layers_->writes,
                  (QStringList{"addNewLayers@transaction", "syncUserLayerSelection@transaction",
                               "removeLayers@transaction"}));

        // A second run changes nothing and adds no second choice.
        sync();
        EXPECT_EQ(layerRows(), c.layers);
        EXPECT_EQ(selectionRows(), c.selections);
    }
}

TEST_F(LocationTypeMapLayersTest, ATypeThatComesBackIsOffAgainAndEachUserGetsChoicesOfTheirOwn) {
    addType(kErp, 6, QStringLiteral("Hedges"));
    sync();
    // Turns the choice on by hand, so that an "off" later can only come from a new row and not
    // from the old one surviving.
    finish(db().execute(QStringLiteral("UPDATE user_layer_selection_schema SET is_selected = 1")));
    EXPECT_EQ(selectionRows(), QStringList{"7/3 10006 on"});

    // Going inactive deletes the choice along with the layer, so the user's "on" is not remembered
    // when the type returns.
    setActive(kErp, 6, false);
    sync();
    EXPECT_EQ(layerRows(), QStringList());
    EXPECT_EQ(selectionRows(), QStringList());

    setActive(kErp, 6, true);
    sync();
    EXPECT_EQ(layerRows(), QStringList{"7/10006 Hedges type6 editable 14.5"});
    EXPECT_EQ(selectionRows(), QStringList{"7/3 10006 off"});

    // A run adds choices only for the user registered at that moment: user 4 gets one now, and
    // user 3's row is left as it is.
    registerAs(kErp, kOtherUser);
    sync();
    EXPECT_EQ(selectionRows(), (QStringList{"7/3 10006 off", "7/4 10006 off"}));
}

// A new type, a renamed layer and an inactive type's layer, so that each step has something to
// write; whichever step fails, both tables are as they were and the error reaches the caller.
TEST_F(LocationTypeMapLayersTest, AFailureAtAnyStepLeavesBothTablesAsTheyWere) {
    // `cause` sets up one failure and `undo` takes it back, so that the same case can go on to a
    // run that succeeds.
    struct Failure {
        const char* name;
        std::function<void()> cause;
        std::function<void()> undo;
        const char* error;  // the error's text, or null for any
    };
    // The cases follow the order of the step: reading the registration, adding layers, adding
    // choices, removing. The later the failure, the more has already been written and must be
    // rolled back.
    const Failure failures[] = {
        {"no ERP instance stored", [this] { forgetRegistration(false, true); },
         [this] { registerAs(kErp, kUser); }, nullptr},
        {"no user stored", [this] { forgetRegistration(true, false); },
         [this] { registerAs(kErp, kUser); }, nullptr},
        {"the layers' write fails", [this] { layers_->failAfter = Layers::kAddNewLayers; },
         [this] { layers_->failAfter.reset(); }, "addNewLayers failed"},
        {"the choices' write fails",
         [this] { layers_->failAfter = Layers::kSyncUserLayerSelection; },
         [this] { layers_->failAfter.reset(); }, "syncUserLayerSelection failed"},
        {"the removal fails", [this] { layers_->failAfter = Layers::kRemoveLayers; },
         [this] { layers_->failAfter.reset(); }, "removeLayers failed"},
        {"a statement of the removal fails",
         [] {
             // ABORT undoes only the statement that hit it and leaves the transaction open, so the
             // layers and choices added before the removal disappear only if the step itself rolls
             // back.
             finish(db().executeScript(QStringLiteral(
                 "CREATE TEMP TRIGGER refuse_layer_delete BEFORE DELETE ON main.map_layer_schema "
                 "BEGIN SELECT RAISE(ABORT, 'layers are kept'); END;")));
         },
         [] { finish(db().executeScript(QStringLiteral("DROP TRIGGER refuse_layer_delete;"))); },
         nullptr},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Each case starts from the same rows: Trees has no layer yet, Hedges has one under an old
        // name, and the inactive Drain has a layer with two users' choices.
        startAfresh();
        addType(kErp, 5, QStringLiteral("Trees"));
        addType(kErp, 6, QStringLiteral("Hedges"));
        addType(kErp, 9, QStringLiteral("Drain"), false);
        addLayer(kErp, 10006, QStringLiteral("Old hedges"), 6, false, 1.0);
        addLayer(kErp, 10009, QStringLiteral("Drain"), 9);
        addSelection(kErp, kUser, 10009);
        addSelection(kErp, kOtherUser, 10009, false);
        // Taken before the failure is set up, so these are the rows that a full rollback must
        // bring back.
        const QStringList layers = layerRows();
        const QStringList selections = selectionRows();

        failure.cause();
        QString error;
        try {
            sync();
            // Records the failure without throwing, so the catch below doesn't see it and the undo
            // still runs.
            ADD_FAILURE() << "the step did not fail";
        } catch (const std::exception& thrown) {
            error = QString::fromUtf8(thrown.what());
        }
        // Comes before the checks, so that a mismatch there can't leave the trigger or the missing
        // registration behind for the next case.
        failure.undo();
        // Null accepts any text, for errors whose wording comes from elsewhere than the recorder.
        if (failure.error != nullptr) {
            EXPECT_EQ(error, QString::fromLatin1(failure.error));
        }
        EXPECT_EQ(layerRows(), layers);
        EXPECT_EQ(selectionRows(), selections);

        // Nothing of the failed run stands in the way of the next one.
        sync();
        // All three changes happen now: Trees is added, "Old hedges" becomes Hedges, and Drain
        // goes together with the choices of users 3 and 4.
        EXPECT_EQ(layerRows(), (QStringList{"7/10005 Trees type5 editable 14.5",
                                            "7/10006 Hedges type6 editable 14.5"}));
        EXPECT_EQ(selectionRows(), (QStringList{"7/3 10005 off", "7/3 10006 off"}));
    }
}

}  // namespace location_type_map_layer_cases

}  // namespace tarnwell::testing
