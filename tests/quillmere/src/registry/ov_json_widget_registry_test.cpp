/*
 * Covers the registry as a keyed store that reports its changes. A write takes effect at once but
 * only queues its event, and deliverEvents lets the queue run, so tests write, deliver and then
 * look at what a recorder or counter heard. A recorder hears only what is delivered while it is
 * subscribed, which is why setup writes are delivered before one is made. Other tests cover child
 * registries that read through to a parent, the choice of builders by type key, and the typed
 * engine objects kept under reserved keys.
 */
#include "quillmere/src/registry/ov_json_widget_registry.h"

#include <gtest/gtest.h>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/registry/engine_builders.h"
#include "quillmere/src/registry/pending_element_builder.h"
#include "quillmere/src/registry/unknown_element_builder.h"
#include "support/fake_file_path_manager.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;
using testing::EventRecorder;

class OvJsonWidgetRegistryTest : public testing::RegistryFixture {};

TEST_F(OvJsonWidgetRegistryTest, DeliversChangeEventsAfterTheWriteInWriteOrder) {
    EventRecorder recorder(*registry);
    registry->setValue("a", 1, QString("a"));
    registry->setValue("b", "two");
    registry->removeValue("a", QString("other"));
    // Nothing may arrive inside setValue or removeValue, so a subscriber is not called in the
    // middle of the writer's own work.
    EXPECT_TRUE(recorder.events.empty()) << "delivered inside the write";

    deliverEvents();
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.keys(), (std::vector<QString>{"a", "b", "a"}));
    // An event carries the value as it was written: the first still holds 1, although "a" was
    // already removed when it was delivered.
    EXPECT_EQ(recorder.events[0].value, Value(1));
    EXPECT_EQ(recorder.events[0].originator, QString("a"));
    EXPECT_EQ(recorder.events[1].originator, std::nullopt);
    EXPECT_TRUE(recorder.events[2].value.isNull());
    EXPECT_EQ(recorder.events[2].originator, QString("other"));
}

TEST_F(OvJsonWidgetRegistryTest, WritesThatChangeNothingSendNothing) {
    registry->setValue("text", "x");
    registry->setValue("list", ValueList{1, "a", ValueList{true}});
    registry->setValue("map", ValueMap{{"a", 1}, {"b", 2}});
    // Flushes the events of the setup writes before the recorder subscribes; otherwise they would
    // show up in the first case.
    deliverEvents();
    EventRecorder recorder(*registry);

    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"equal text",
         [&] {
             registry->setValue("text", "x");
         }},
        {"list equal element by element",
         [&] {
             registry->setValue("list", ValueList{1, "a", ValueList{true}});
         }},
        {"map with the same members in another order",
         [&] {
             registry->setValue("map", ValueMap{{"b", 2}, {"a", 1}});
         }},
        {"removing an absent key",
         [&] {
             registry->removeValue("absent");
         }},
        {"storing none under an absent key",
         [&] {
             registry->setValue("absent", Value());
         }},
    };
    // Delivering after each write ties an unexpected event to the case that caused it.
    for (const auto& each : cases) {
        each.write();
        deliverEvents();
        EXPECT_TRUE(recorder.events.empty()) << each.name;
    }
    // The counterpart to the cases above: a single differing element in the nested list is enough
    // to send an event.
    registry->setValue("list", ValueList{1, "a", ValueList{false}});
    deliverEvents();
    EXPECT_EQ(recorder.keys(), std::vector<QString>{"list"});
}

TEST_F(OvJsonWidgetRegistryTest, EventsWrittenDuringDeliveryFollowThoseAlreadyQueued) {
    // Delivering "a" writes "c" while "b" still waits in the queue. The new event goes to the end,
    // giving a, b, c, and the key check keeps the callback from setting off further writes.
    ChangeSubscription writer = registry->subscribe([this](const ValueChangeEvent& event) {
        if (event.key == "a") {
            registry->setValue("c", 3);
        }
    });
    EventRecorder recorder(*registry);
    registry->setValue("a", 1);
    registry->setValue("b", 2);
    deliverEvents();
    EXPECT_EQ(recorder.keys(), (std::vector<QString>{"a", "b", "c"}));
}

TEST_F(OvJsonWidgetRegistryTest, NoEventReachesASubscriberThatIsGone) {
    int earlyHeard = 0;
    int lateHeard = 0;
    // Held by pointer so that the subscription can be ended at a chosen moment.
    auto early = std::make_unique<ChangeSubscription>(
        registry->subscribe([&earlyHeard](const ValueChangeEvent&) { ++earlyHeard; }));
    // Declared before the killer, whose callback captures it by reference, but filled only
    // afterwards. The killer is therefore subscribed first and drops this one before its turn
    // comes for the same event.
    std::unique_ptr<ChangeSubscription> late;
    // This subscriber drops the next one while an event is being delivered.
    ChangeSubscription killer =
        registry->subscribe([&late](const ValueChangeEvent&) { late.reset(); });
    late = std::make_unique<ChangeSubscription>(
        registry->subscribe([&lateHeard](const ValueChangeEvent&) { ++lateHeard; }));

    registry->setValue("a", 1);
    // Ends the subscription between the write and its delivery: an event already queued must not
    // reach it either.
    early.reset();
    deliverEvents();
    // By now both subscriptions are gone, so a fresh event must leave the counters at zero too.
    registry->setValue("b", 2);
    deliverEvents();
    EXPECT_EQ(earlyHeard, 0);
    EXPECT_EQ(lateHeard, 0);
}

TEST_F(OvJsonWidgetRegistryTest, ARegistryThatGoesAwayWithEventsQueuedDeliversNothing) {
    int heard = 0;
    ChangeSubscription subscription =
        registry->subscribe([&heard](const ValueChangeEvent&) { ++heard; });
    registry->setValue("a", 1);
    // Destroys the registry while its event is queued and the subscription object still lives. The
    // subscription must notice this and report itself inactive.
    registry.reset();
    deliverEvents();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(subscription.isActive());
}

TEST_F(OvJsonWidgetRegistryTest, RemovesTheValuesWithAPrefixEachAsItsOwnOriginator) {
    // The last three keys are near misses for the prefix "rep[1].": the closing bracket rules out
    // "rep[10].a", the index "rep[0].a", and the final dot "rep[1]". The error key does match and
    // goes with its value.
    for (const char* key : {"rep[1].a", "rep[1].b~!error", "rep[10].a", "rep[0].a", "rep[1]"}) {
        registry->setValue(key, 1);
    }
    deliverEvents();
    EventRecorder recorder(*registry);
    registry->removeValuesWithPrefix("rep[1].");
    deliverEvents();

    // The surviving keys keep the order in which they were inserted.
    EXPECT_EQ(registry->values().keys(), (QStringList{"rep[10].a", "rep[0].a", "rep[1]"}));
    ASSERT_EQ(recorder.keys(), (std::vector<QString>{"rep[1].a", "rep[1].b~!error"}));
    for (const ValueChangeEvent& event : recorder.events) {
        // No originator is passed to the removal, so each event names its own key as the source.
        EXPECT_EQ(event.originator, event.key);
    }
}

TEST_F(OvJsonWidgetRegistryTest, ReadsThroughToTheParentButChangesOnlyItsOwnValues) {
    auto parent = OvJsonWidgetRegistry::custom();
    parent->setValue("shared", "parent");
    parent->setValue("hidden", "parent");
    // The child starts with a value of its own for "hidden", which covers the parent's without
    // changing it.
    auto child = parent->copyWith(ValueMap{{"hidden", "child"}});

    EXPECT_EQ(child->getValue("shared"), Value("parent"));
    EXPECT_EQ(child->getValue("hidden"), Value("child"));
    EXPECT_EQ(child->values(), (ValueMap{{"shared", "parent"}, {"hidden", "child"}}));
    // The key is visible through the child but belongs to the parent, so removing it here gives no
    // value and leaves the parent's in place.
    EXPECT_EQ(child->removeValue("shared"), std::nullopt);
    EXPECT_EQ(child->getValue("shared"), Value("parent"));
    // The child's label is the parent's label with its own appended after a dot.
    EXPECT_EQ(child->debugLabel(), "OvRegistry.OvRegistry");
}

TEST_F(OvJsonWidgetRegistryTest, RecordsAnExpressionThatGaveNoValueOnce) {
    EventRecorder recorder(*registry);
    registry->addEvaluatedToNull("FOO(a)");
    registry->addEvaluatedToNull("FOO(a)");
    registry->addEvaluatedToNull("b");
    deliverEvents();
    // Three calls give two events, because the repeated "FOO(a)" adds nothing to the set. Both
    // events have the same key, as the expressions are stored together as one value.
    EXPECT_EQ(recorder.keys(), (std::vector<QString>{"~#evaluatedToNull", "~#evaluatedToNull"}));
    const StringSet recorded = registry->evaluatedToNull();
    EXPECT_EQ(QStringList(recorded.begin(), recorded.end()), (QStringList{"FOO(a)", "b"}));
}

TEST_F(OvJsonWidgetRegistryTest, BuildsTheThirtyTypeKeysAndAnyOtherAsTheUnknownElement) {
    // Fixes the size of the table, so adding or removing a type key means changing this number
    // too.
    ASSERT_EQ(EngineBuilders::table().size(), 30);
    for (const QString& type : EngineBuilders::table().keys()) {
        // The lookup gives a factory, which must cope with an empty argument map for each key in
        // the table.
        const auto builder = registry->getWidgetBuilder(type)(ValueMap{}, *registry);
        ASSERT_NE(builder, nullptr) << type.toStdString();
        EXPECT_EQ(dynamic_cast<const UnknownElementBuilder*>(builder.get()), nullptr)
            << type.toStdString();
    }
    // Until the widget layer binds a row, its stand-in names the type key.
    const auto pending = PendingElementBuilder::forType("slider")(ValueMap{}, *registry);
    EXPECT_EQ(dynamic_cast<const PendingElementBuilder*>(pending.get())->typeKey(), "slider");
    // A key must match exactly: a different case, an empty text and plain words outside the table
    // all give the unknown element, not null or an exception.
    for (const char* type : {"text", "Dynamic_Form", "", "column"}) {
        const auto builder = registry->getWidgetBuilder(type)(ValueMap{}, *registry);
        EXPECT_NE(dynamic_cast<const UnknownElementBuilder*>(builder.get()), nullptr) << type;
    }
}

TEST_F(OvJsonWidgetRegistryTest, TypedEngineObjectsMustBePresent) {
    // With nothing stored, the typed getters throw instead of giving a default or a null.
    EXPECT_THROW(registry->filePathManager(), TypeError);
    EXPECT_THROW(registry->jobId(), TypeError);
    EXPECT_THROW(registry->appMode(), TypeError);
    // A text that merely holds the name is not the engine object.
    registry->setValue("~#appMode", "dev");
    EXPECT_THROW(registry->appMode(), TypeError);

    auto manager = std::make_shared<testing::FakeFilePathManager>("/media");
    registry->setFilePathManager(manager);
    registry->setAppMode(AppMode::test);
    registry->setJobId(42);
    EXPECT_EQ(registry->filePathManager(), manager);
    EXPECT_EQ(registry->appMode(), AppMode::test);
    EXPECT_EQ(registry->jobId(), 42);

    // Setting a null manager leaves no value under the key, so a null pointer is not mistaken for
    // a present object.
    registry->setFilePathManager(nullptr);
    EXPECT_TRUE(registry->getValue("~#filePathManager").isNull());
}

}  // namespace
}  // namespace quillmere
