/*
 * Checks the pair that connects widgets to the registry: registers that write a typed value under
 * a key, and listeners that report changes to a key made by someone else. A write queues an event,
 * deliverEvents hands it out, and a listener passes it on if the key matches and the originator is
 * not that same key. Reading goes through a converter for the value's type, and the same converter
 * decides whether a write is a change at all. Property registers also have an empty value, and
 * storing it removes the entry.
 */
#include "quillmere/src/registry/value_listener.h"

#include <gtest/gtest.h>

#include "quillmere/src/registry/form_completed_listener.h"
#include "quillmere/src/registry/form_completed_register.h"
#include "quillmere/src/registry/property_registers.h"
#include "quillmere/src/registry/subscribing_property_register.h"
#include "quillmere/src/serialisation/value_reviver.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;
using testing::EventRecorder;

class ValueListenerTest : public testing::RegistryFixture {
protected:
    // Values as the listener's callback read them, one per event it heard.
    template <typename Listener>
    std::shared_ptr<std::vector<Value>> hear(Listener& listener) {
        // The list is shared with the callback, so it stays valid for whichever of the test and
        // the listener lives longer.
        auto heard = std::make_shared<std::vector<Value>>();
        listener.listenFor(
            [heard](const ValueChangeEvent& event) { heard->push_back(event.value); });
        return heard;
    }

    RegistryField field(const QString& id, RepeaterAncestry parents = {}) {
        return RegistryField(id, *registry, std::move(parents));
    }
};

TEST_F(ValueListenerTest, HearsTheChangesOfItsKeyThatOthersMake) {
    ValueListener<QString> valueListener(field("q"));
    auto valueHeard = hear(valueListener);
    PropertyRegister<QString> errorListener = PropertyRegisters::error(field("q"));
    auto errorHeard = hear(errorListener);
    FormCompletedListener completedListener(*registry);
    auto completedHeard = hear(completedListener);

    // The three numbers are the events expected at the value, error and completion listeners, in
    // that order. A field's own register is not heard because its originator equals the listened
    // key. The error register also sends "q" as originator, but its key is q~!error, so the error
    // listener hears it.
    const struct {
        const char* name;
        std::function<void()> write;
        std::size_t value;
        std::size_t error;
        std::size_t completed;
    } cases[] = {
        {"the field's own register", [&] { ValueRegister<QString>(field("q")).setValue("a"); }, 0,
         0, 0},
        {"a writer without originator", [&] { registry->setValue("q", "b"); }, 1, 0, 0},
        {"a writer of another key", [&] { registry->setValue("q", "c", QString("p")); }, 1, 0, 0},
        {"a writer of another field", [&] { registry->setValue("p", "d"); }, 0, 0, 0},
        {"the error register, whose originator is the field key",
         [&] { PropertyRegisters::error(field("q")).setValue("wrong"); }, 0, 1, 0},
        {"removal by prefix", [&] { registry->removeValuesWithPrefix("q"); }, 0, 0, 0},
        {"the completion register", [&] { FormCompletedRegister(*registry).setValue(true); }, 0, 0,
         1},
    };
    for (const auto& each : cases) {
        // The lists keep growing from case to case, so each case is judged by the difference from
        // the sizes taken here.
        const std::size_t values = valueHeard->size();
        const std::size_t errors = errorHeard->size();
        const std::size_t completions = completedHeard->size();
        each.write();
        deliverEvents();
        EXPECT_EQ(valueHeard->size() - values, each.value) << each.name;
        EXPECT_EQ(errorHeard->size() - errors, each.error) << each.name;
        EXPECT_EQ(completedHeard->size() - completions, each.completed) << each.name;
    }
}

TEST_F(ValueListenerTest, StopsHearingWhenItUnlistensOrGoesAway) {
    auto listener = std::make_unique<ValueListener<QString>>(field("q"));
    auto heard = hear(*listener);
    registry->setValue("q", "a");
    deliverEvents();
    listener->unlisten();
    registry->setValue("q", "b");
    deliverEvents();
    EXPECT_EQ(heard->size(), 1u);

    // A listener can be started again after unlisten.
    listener->listenFor([heard](const ValueChangeEvent& event) { heard->push_back(event.value); });
    registry->setValue("q", "c");
    // The write is already queued when the listener goes, so this checks delivery to a listener
    // destroyed in between. The list survives because the callback and the test share it.
    listener.reset();
    deliverEvents();
    EXPECT_EQ(heard->size(), 1u) << "an event reached a listener that was gone";
}

TEST_F(ValueListenerTest, ClearingSendsTheMarkerThatReadsAsNoneThenRemovesIt) {
    ValueRegister<QString> answer(field("q"));
    ValueListener<QString> listener(field("q"));
    std::vector<std::optional<QString>> read;
    // The callback sees the raw event value, so it must pass it through checkNullValue to turn the
    // marker into none.
    listener.listenFor([&](const ValueChangeEvent& event) {
        read.push_back(listener.checkNullValue(event.value));
    });
    EventRecorder recorder(*registry);

    answer.clearValue();
    deliverEvents();
    // The recorder gets both the marker and the removal, while the listener reports just one of
    // them. Unlike an ordinary write by the field's own register, the clearing is heard by the
    // field's listener.
    EXPECT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(read, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_TRUE(registry->getValue("q").isNull());

    // The marker is an ordinary text in the store, so a direct read must also treat it as none.
    registry->setValue("q", "<null>");
    EXPECT_EQ(listener.getValue(), std::nullopt);
}

TEST_F(ValueListenerTest, StoringTheEmptyValueRemovesTheKey) {
    // The ending goes after the full key, ancestry included, so each instance of a repeater has
    // its own error entry.
    PropertyRegister<QString> error = PropertyRegisters::error(field("q1", {{"rep", 0}}));
    EXPECT_EQ(error.key(), "rep[0].q1~!error");
    error.setValue("*This field is required");
    EXPECT_EQ(registry->getValue("rep[0].q1~!error"), Value("*This field is required"));
    error.setValue("");
    EXPECT_TRUE(registry->getValue("rep[0].q1~!error").isNull());

    // For this property the empty value is true: an absent entry means expanded, and only a closed
    // group takes up an entry.
    PropertyRegister<bool> expanded = PropertyRegisters::expanded(field("group"));
    expanded.setValue(false);
    EXPECT_EQ(registry->getValue("group~!expanded"), Value(false));
    expanded.setValue(true);
    EXPECT_TRUE(registry->getValue("group~!expanded").isNull());

    FormCompletedRegister completed(*registry);
    completed.setValue(true);
    EXPECT_EQ(registry->getValue("Form~!Completed"), Value(true));
    completed.setValue(false);
    EXPECT_TRUE(registry->getValue("Form~!Completed").isNull());
}

TEST_F(ValueListenerTest, WritesOnlyWhatTheConverterSeesAsAChange) {
    EventRecorder recorder(*registry);
    ValueRegister<QString> text(field("t"));
    // Nothing is stored under "t" yet, and for the text converter an absent value equals an empty
    // one, so neither write goes through.
    text.setValue(QString(""));
    text.setValue(std::nullopt);
    ValueRegister<bool> flag(field("f"));
    // For the bool converter none and false differ, so this first false is written and sends the
    // one event.
    flag.setValue(false);
    deliverEvents();
    // None and the empty text are the same text; none and false differ.
    EXPECT_EQ(recorder.keys(), std::vector<QString>{"f"});
    EXPECT_EQ(registry->getValue("f"), Value(false));

    ValueRegister<QString> number(field("n"));
    registry->setValue("n", 12);
    // The comparison is made on converted text, so the stored number is left alone and keeps its
    // type.
    number.setValue(QString("12"));
    EXPECT_EQ(registry->getValue("n"), Value(12)) << "12 and \"12\" have the same text";
}

TEST_F(ValueListenerTest, ReadsStoredValuesThroughTheConverterOfItsType) {
    // Reviving may turn a time-like text into another type, and the text converter has to give
    // back the original spelling.
    registry->setValue("revived", ValueReviver::revive("09:05"));
    registry->setValue("number", 12);
    registry->setValue("yes", "YES");
    registry->setValue("one", 1);
    EXPECT_EQ(ValueListener<QString>(field("revived")).getValue(), QString("09:05"));
    EXPECT_EQ(ValueListener<QString>(field("number")).getValue(), QString("12"));
    EXPECT_EQ(ValueListener<bool>(field("yes")).getValue(), true);
    // The bool converter accepts the text "YES" but not the number 1, which reads as none and not
    // as false.
    EXPECT_EQ(ValueListener<bool>(field("one")).getValue(), std::nullopt);
    EXPECT_EQ(ValueListener<QString>(field("absent")).getValue(), std::nullopt);
}

TEST_F(ValueListenerTest, CompletionCountsOnlyWhenTrue) {
    FormCompletedListener completed(*registry);
    EXPECT_FALSE(completed.isComplete());
    // An entry that is present but not true does not complete the form, and neither does an absent
    // one.
    registry->setValue("Form~!Completed", "no");
    EXPECT_FALSE(completed.isComplete());
    registry->setValue("Form~!Completed", true);
    EXPECT_TRUE(completed.isComplete());
}

TEST_F(ValueListenerTest, ASubscribingRegisterMirrorsItsModelAndHearsItsKey) {
    struct Model {
        bool visible;
    };
    std::vector<Value> heard;
    // The function picks the property out of the model, and the true after it is the empty value,
    // whose storing removes the entry.
    SubscribingPropertyRegister<bool, Model> visible(
        field("q"), "visible", [](const Model& model) { return model.visible; }, true,
        [&heard](const ValueChangeEvent& event) { heard.push_back(event.value); });
    visible.update(Model{false});
    deliverEvents();
    EXPECT_EQ(registry->getValue("q~!visible"), Value(false));
    // The register's callback hears the register's own update, since it listens to the property
    // key and not to the field key.
    EXPECT_EQ(heard, std::vector<Value>{false});
    visible.update(Model{true});
    // A visible model equals the empty value, so the entry disappears and does not hold true.
    EXPECT_TRUE(registry->getValue("q~!visible").isNull());
}

}  // namespace
}  // namespace quillmere
