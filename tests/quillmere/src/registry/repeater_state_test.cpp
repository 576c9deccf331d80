/*
 * Exercises the model that tracks a repeater's instances and lives in the registry under the
 * repeater's key followed by ^!repeaterState. A model starts from headings, from a stored model or
 * its map form, or from a separate index set, and whichever source wins decides the instance
 * numbers. Numbers identify instances and tie them to their answers, while child positions follow
 * the display and are renumbered on removal. Because the store holds the model object itself, a
 * test that needs a fresh start removes that key first, and later changes to the object send no
 * further events.
 */
#include "quillmere/src/registry/repeater_state.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;
using testing::EventRecorder;
using Settings = RepeaterState::Settings;

// Positions come in the order of the configuration list, so a comparison checks both the order of
// instances and their numbering.
std::vector<qint64> childIndexes(const RepeaterState& state) {
    std::vector<qint64> positions;
    for (const auto& [number, configuration] : state.instanceConfiguration()) {
        positions.push_back(configuration.childIndex());
    }
    return positions;
}

class RepeaterStateTest : public testing::RegistryFixture {
protected:
    RegistryField repeaterField() { return RegistryField("rep", *registry); }

    std::shared_ptr<RepeaterState> withHeadings(const QStringList& headings,
                                                Settings settings = {}) {
        // The default count follows the headings, so a count passed in by a test is overwritten
        // here.
        settings.defaultCount = headings.size();
        return RepeaterState::fromRegistry({}, {}, repeaterField(), headings, settings);
    }
};

TEST_F(RepeaterStateTest, NumbersInstancesAsIdentitiesWithGaps) {
    auto empty = withHeadings({});
    // An empty repeater reports -1, so that the next number, one above the last, is 0.
    EXPECT_EQ(empty->lastIndex(), -1);
    EXPECT_EQ(empty->addIndex(), 0);

    // Without this the model stored by the first call could be picked up again in place of one
    // made from the three headings.
    registry->removeValue("rep^!repeaterState");
    auto state = withHeadings({"A", "B", "C"}, {.canDeleteDefaults = true});
    EXPECT_EQ(state->indexes(), (std::vector<qint64>{0, 1, 2}));
    // Instance 2 gets an answer and a nested error entry, because its number is about to be given
    // out a second time.
    registry->setValue("rep[2].q", "old answer");
    registry->setValue("rep[2].inner[0].q~!error", "wrong");

    EXPECT_TRUE(state->deleteIndex(2));
    // Deleting 2 leaves 0 and 1, so the next number is 2 again. The old entries must be gone by
    // then, or the new instance would open with the deleted one's answers.
    EXPECT_EQ(state->addIndex(), 2);
    EXPECT_TRUE(registry->getValue("rep[2].q").isNull());
    EXPECT_TRUE(registry->getValue("rep[2].inner[0].q~!error").isNull());

    EXPECT_TRUE(state->deleteIndex(1));
    // Deleting 1 leaves a gap that is not filled: the highest number is still 2, so the new one is
    // 3.
    EXPECT_EQ(state->addIndex(), 3);
    EXPECT_EQ(state->indexes(), (std::vector<qint64>{0, 2, 3}));
    EXPECT_EQ(state->instanceConfiguration().back().second.heading(), "Added another heading");
}

TEST_F(RepeaterStateTest, EnforcesTheLimitsAndProtectsDefaults) {
    // A maximum of -1 means no limit.
    auto unlimited = withHeadings({"A", "B"}, {.maxCount = -1});
    EXPECT_TRUE(unlimited->canAddIndex());
    registry->removeValue("rep^!repeaterState");

    auto state = withHeadings({"A", "B"}, {.canDeleteDefaults = false, .maxCount = 2});
    EXPECT_FALSE(state->canAddIndex());
    EXPECT_FALSE(state->canDeleteIndex(0));
    EXPECT_FALSE(state->canDeleteIndex(1));
    EXPECT_FALSE(state->canDeleteIndex(2)) << "no instance 2 yet";
    EXPECT_FALSE(state->deleteIndex(0));
    EXPECT_EQ(state->indexes(), (std::vector<qint64>{0, 1}));
    // Adding works even at the maximum of 2, so a caller that wants the limit kept has to ask
    // canAddIndex first.
    EXPECT_EQ(state->addIndex(), 2);
    // The two defaults are protected, but instance 2 was added after them and may go.
    EXPECT_TRUE(state->canDeleteIndex(2));
    EXPECT_FALSE(state->deleteIndex(7));
}

TEST_F(RepeaterStateTest, RemovingAnInstanceRenumbersTheDisplayPositions) {
    std::vector<qint64> removedPositions;
    std::vector<qint64> added;
    // The first callback receives the number of a new instance and returns its child position; the
    // second is told the position of a removed one.
    auto state = RepeaterState::fromRegistry(
        [&added](qint64 number) {
            added.push_back(number);
            return qint64{7};
        },
        [&removedPositions](qint64 position) { removedPositions.push_back(position); },
        repeaterField(), {"A", "B", "C"}, {.canDeleteDefaults = true, .defaultCount = 3});

    // Positions start as 0, 1, 2. Removing the middle instance moves the one numbered 2 from
    // position 2 to 1, while its number stays.
    EXPECT_TRUE(state->deleteIndex(1));
    EXPECT_EQ(removedPositions, std::vector<qint64>{1});
    EXPECT_EQ(childIndexes(*state), (std::vector<qint64>{0, 1}));

    EXPECT_EQ(state->addIndex(), 3);
    EXPECT_EQ(added, std::vector<qint64>{3});
    // The 7 is what the callback returned, stored as given and not worked out from the neighbours.
    EXPECT_EQ(childIndexes(*state), (std::vector<qint64>{0, 1, 7}));
}

TEST_F(RepeaterStateTest, MakesConfigurationsFromHeadingsAndAnIndexSet) {
    const auto describe = [](const RepeaterInstanceConfiguration::Map& map) {
        QStringList lines;
        for (const auto& [number, configuration] : map) {
            lines << QString::number(number) + ':' + configuration.toString();
        }
        return lines;
    };
    // The set decides which headings start open but takes none away: with {1}, instance 0 is still
    // made, only closed. Numbers beyond the headings add instances called "Another".
    const struct {
        const char* name;
        QStringList headings;
        std::optional<IntegerSet> indexes;
        QStringList expected;
    } cases[] = {
        {"a set opens only its members",
         {"A", "B"},
         IntegerSet{1},
         {"0:RepeaterInstanceConfiguration(index: 0, heading: A, expanded: false, childIndex: 0)",
          "1:RepeaterInstanceConfiguration(index: 1, heading: B, expanded: true, childIndex: 1)"}},
        {"no set opens all",
         {"A", "B"},
         std::nullopt,
         {"0:RepeaterInstanceConfiguration(index: 0, heading: A, expanded: true, childIndex: 0)",
          "1:RepeaterInstanceConfiguration(index: 1, heading: B, expanded: true, childIndex: 1)"}},
        {"a larger set adds open instances",
         {"A"},
         IntegerSet{0, 1, 2, 3},
         {"0:RepeaterInstanceConfiguration(index: 0, heading: A, expanded: true, childIndex: 0)",
          "1:RepeaterInstanceConfiguration(index: 1, heading: Another, expanded: true, "
          "childIndex: 1)",
          "2:RepeaterInstanceConfiguration(index: 2, heading: Another, expanded: true, "
          "childIndex: 2)",
          "3:RepeaterInstanceConfiguration(index: 3, heading: Another, expanded: true, "
          "childIndex: 3)"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(
            describe(RepeaterInstanceConfiguration::fromHeadings(each.headings, each.indexes)),
            each.expected)
            << each.name;
    }
}

TEST_F(RepeaterStateTest, OnlyTheFirstWriteOfAModelObjectSendsAnEvent) {
    // The recorder has to exist before the model is made, since the single event comes from that
    // first write.
    EventRecorder recorder(*registry);
    auto state = withHeadings({"A"});
    state->addIndex();
    state->deleteIndex(1);
    // Events wait in a queue until this call, so the recorder has nothing to show before it.
    deliverEvents();
    EXPECT_EQ(recorder.keys(), std::vector<QString>{"rep^!repeaterState"});
    // The originator is the repeater's field key, not the longer key that was written.
    ASSERT_EQ(recorder.events.front().originator, QString("rep"));
    // The store holds the model itself, so it shows every change.
    EXPECT_EQ(registry->getValue("rep^!repeaterState").as<RepeaterState>(), state.get());
}

TEST_F(RepeaterStateTest, AViewThatStartsAgainReusesTheStoredModel) {
    auto first = withHeadings({"A", "B"});
    first->addIndex();
    // Delivers what the first model caused, so that the recorder below starts with nothing
    // pending.
    deliverEvents();
    EventRecorder recorder(*registry);
    auto second = withHeadings({"A", "B"});
    // Compares pointers: the second view gets the very same object, not an equal copy.
    EXPECT_EQ(second, first);

    // Saved and loaded answers hold the map form; the model read from it carries on.
    const ValueMap saved = Serialiser::deSerializeData(Serialiser::serialize(registry->values()));
    auto loaded = OvJsonWidgetRegistry::custom()->copyWith(saved);
    auto reloaded = RepeaterState::fromRegistry({}, {}, RegistryField("rep", *loaded), {"A", "B"},
                                                {.defaultCount = 2});
    // Instance 2 was added by hand and is in neither the headings nor the default count, so it can
    // only come from the saved map.
    EXPECT_EQ(reloaded->indexes(), (std::vector<qint64>{0, 1, 2}));
    EXPECT_EQ(*reloaded, *first);
    EXPECT_NE(loaded->getValue("rep^!repeaterState").asMap(), nullptr) << "reuse writes nothing";
    // The first change replaces the stored map with the model object, and from then on the store
    // follows the model.
    reloaded->addIndex();
    EXPECT_EQ(loaded->getValue("rep^!repeaterState").as<RepeaterState>(), reloaded.get());
    deliverEvents();
    // The recorder watches the first registry, where reusing the model wrote nothing; changes in
    // the loaded copy do not reach it.
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RepeaterStateTest, AnIndexSetThatOutgrowsTheStoredModelRebuildsIt) {
    auto stored = withHeadings({"A", "B"});
    // The set names three instances and the stored model has two, which is what forces a new
    // model.
    registry->setValue("rep^!repeaterIndexes", Value::of(IntegerSet{0, 1, 2}));
    auto rebuilt = withHeadings({"A"});
    EXPECT_NE(rebuilt, stored);
    // One heading is given, yet three instances result, since the set supplies numbers 1 and 2.
    EXPECT_EQ(rebuilt->indexes(), (std::vector<qint64>{0, 1, 2}));
    // The index set is used up by the rebuild, so it cannot take effect again at a later start.
    EXPECT_TRUE(registry->getValue("rep^!repeaterIndexes").isNull());

    // An index set from loaded answers is a plain list of numbers.
    auto other = OvJsonWidgetRegistry::custom()->copyWith(
        ValueMap{{"rep^!repeaterIndexes", ValueList{0, 1}}});
    auto fromServer = RepeaterState::fromRegistry({}, {}, RegistryField("rep", *other), {"A"},
                                                  {.defaultCount = 1});
    EXPECT_EQ(fromServer->indexes(), (std::vector<qint64>{0, 1}));
}

TEST_F(RepeaterStateTest, ReadsItsMapFormBackAndRefusesAnIncompleteOne) {
    // The date-like heading is chosen on purpose, because decoding turns such a text into another
    // kind of value.
    auto state = withHeadings({"2024-01-01", "B"}, {.removeButtonCaption = "Remove"});
    state->setExpanded(1, false);
    const QString json = state->toJson();
    EXPECT_TRUE(json.startsWith(
        R"({"canDeleteDefaults":false,"maxCount":-1,"defaultCount":2,"removeButtonCaption":"Remove","showRemoveButton":true,"removeMessage":"","field":{"parents":{},"id":"rep"},"instanceConfiguration":{"0":{"index":0,"heading":"2024-01-01","expanded":true,"childIndex":0},)"))
        << json.toStdString();
    // Decoding revives the date-like heading; the model takes its text.
    const auto read = RepeaterState::fromJson(json, *registry);
    EXPECT_EQ(*read, *state);
    EXPECT_FALSE(read->isExpanded(1));

    ValueMap withTextConfiguration = state->toMap();
    ValueMap configurations;
    // A configuration may itself be JSON text. The index 4.9 is cut to 4, and the absent expanded
    // and childIndex fall back to false and 0.
    configurations.insert("4", R"({"index":4.9,"heading":"D"})");
    withTextConfiguration.insert("instanceConfiguration", configurations);
    const auto fromText = RepeaterState::fromMap(withTextConfiguration, *registry);
    EXPECT_EQ(
        fromText->instanceConfiguration().front().second.toString(),
        "RepeaterInstanceConfiguration(index: 4, heading: D, expanded: false, childIndex: 0)");

    ValueMap incomplete = state->toMap();
    // The message is empty in this model, but its key must still be present: an absent key is an
    // error, an empty text is not.
    incomplete.remove("removeMessage");
    EXPECT_THROW(RepeaterState::fromMap(incomplete, *registry), TypeError);
    registry->setValue("rep^!repeaterState", incomplete);
    // The register answers with no value for the same incomplete map that makes fromMap throw.
    EXPECT_EQ(RepeaterRegister(repeaterField()).getValue(), std::nullopt);
}

TEST_F(RepeaterStateTest, ModelsAreEqualWhateverTheOrderOfTheirInstances) {
    const RepeaterInstanceConfiguration a(0, "A", true, 0);
    const RepeaterInstanceConfiguration b(1, "B", false, 1);
    auto first = RepeaterState::fromMap(
        RepeaterState::create(repeaterField(), {{0, a}, {1, b}}, {})->toMap(), *registry);
    auto second = RepeaterState::fromMap(
        RepeaterState::create(repeaterField(), {{1, b}, {0, a}}, {})->toMap(), *registry);
    EXPECT_EQ(*first, *second);
    second->setExpanded(1, true);
    EXPECT_FALSE(*first == *second);
    // Writing to an unknown instance throws, while asking about one just answers false.
    EXPECT_THROW(second->setExpanded(9, true), std::out_of_range);
    EXPECT_FALSE(second->isExpanded(9));
}

TEST_F(RepeaterStateTest, FindsTheInstanceNumbersForFunctions) {
    // Starting from 0 and 1, adding 2 and deleting 0 leaves 1 and 2, so a result simply counted up
    // from 0 would be noticed.
    auto state = withHeadings({"A", "B"}, {.canDeleteDefaults = true});
    state->addIndex();
    state->deleteIndex(0);
    // The set is copied into a vector in its own order, which lets the {4, 2} case check that
    // insertion order is kept.
    const auto numbers = [&](const char* fullId) {
        const std::optional<IntegerSet> found =
            RepeaterRegister::getIndexesForFunction(*registry, fullId);
        return found ? std::optional(std::vector<qint64>(found->begin(), found->end()))
                     : std::nullopt;
    };
    // The lookup has to cope with each stored form: the model, its map, its JSON text, an index
    // set, and the plain number list found in loaded answers.
    registry->setValue("asMap^!repeaterState", state->toMap());
    registry->setValue("asText^!repeaterState", state->toJson());
    registry->setValue("onlyIndexes^!repeaterIndexes", Value::of(IntegerSet{4, 2}));
    registry->setValue("loadedIndexes^!repeaterIndexes", ValueList{0, 1});

    EXPECT_EQ(numbers("rep"), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(numbers("asMap"), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(numbers("asText"), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(numbers("onlyIndexes"), (std::vector<qint64>{4, 2}));
    EXPECT_EQ(numbers("loadedIndexes"), (std::vector<qint64>{0, 1}));
    // An unknown repeater gives no set at all, which a caller can tell from a repeater without
    // instances.
    EXPECT_EQ(numbers("absent"), std::nullopt);
}

}  // namespace
}  // namespace quillmere
