/*
 * Runs the named functions through expressions and looks at what they leave behind. Some calls
 * give a finished value, while others give a callback that acts only when it is called, so a test
 * evaluates first and runs the callback afterwards. The effects are observed in three places: the
 * registry, the lines caught from the console, and the dialogs recorded by a fake host that is
 * stored in the registry under a key.
 */
#include "quillmere/src/functions/named_functions.h"

#include <gtest/gtest.h>

#include "quillmere/src/api/i_form_state.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"
#include "quillmere/src/functions/i_function_host.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/expression_fixture.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// A form whose validity is fixed at construction, so that both outcomes of validateForm can be
// produced without any fields.
class ValidityFormState final : public IFormState {
public:
    explicit ValidityFormState(bool valid) : valid_(valid) {}
    QString completeForm(bool) override { return {}; }
    ValidData validateForm() override { return {{}, valid_}; }

private:
    bool valid_;
};

// Records dialogs instead of showing them. The form is a public member so that a test can swap it
// between two calls on the same stored host.
class FakeFunctionHost final : public IFunctionHost {
public:
    std::shared_ptr<IFormState> enclosingForm() const override { return form; }
    void showAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry&) override {
        shown.push_back(dialog);
    }

    std::shared_ptr<IFormState> form;
    std::vector<DialogData> shown;
};

class NamedFunctionsTest : public testing::ExpressionFixture {
protected:
    NamedFunctionsTest() {
        // Redirects the console into "printed" and keeps the writer that was in place before.
        previous_ = EngineConsole::use([this](const QString& line) { printed.push_back(line); });
    }
    // The redirecting writer captures this fixture, so it must be taken out before the fixture is
    // gone; otherwise later output would reach a destroyed object.
    ~NamedFunctionsTest() override { EngineConsole::use(previous_); }

    // Evaluates the call and runs the callback it gives.
    void run(const QString& call) {
        const Value made = evaluate("${" + call + "}");
        const auto* callback = made.as<CallableValue>();
        // A failed assertion here leaves only this helper, not the calling test, but it does
        // prevent the call through a null pointer.
        ASSERT_NE(callback, nullptr) << call.toStdString();
        callback->call();
    }

    std::shared_ptr<FakeFunctionHost> storeHost(const QString& key) {
        auto host = std::make_shared<FakeFunctionHost>();
        // Wrapped under the interface type and not the fake's own. The caller gets the same shared
        // object, so it sees what the callbacks do to the host.
        registry->setValue(key,
                           EngineObject<std::shared_ptr<IFunctionHost>>::wrap(host, "context"));
        return host;
    }

    std::vector<QString> printed;

private:
    EngineConsole::LineWriter previous_;
};

TEST_F(NamedFunctionsTest, GiveTextsAndCallbacksThatReadTheStoreWhenTheyRun) {
    EXPECT_EQ(evaluate("${getImageAsset(3)}"), "assets/images/image3.jpg");
    EXPECT_EQ(evaluate("${getImageId('x')}"), "imagex");

    const Value negate = evaluate("${negateBool('flag')}");
    // Set only after the callback was made, so a callback that had captured the value early would
    // not give false here.
    registry->setValue("flag", true);
    negate.as<CallableValue>()->call();
    EXPECT_EQ(registry->getValue("flag"), false) << "the callback reads the store when it runs";
    // An absent entry counts as false, so negating it stores true.
    run("negateBool('absent')");
    EXPECT_EQ(registry->getValue("absent"), true);

    registry->setValue("source", "copied");
    run("setWidgetByKey('target', 'source')");
    EXPECT_EQ(registry->getValue("target"), "copied");

    run("simplePrintMessage(1, 'two', true)");
    run("noop()");
    // One line in total: the arguments are joined with blanks, and noop adds nothing.
    EXPECT_EQ(printed, std::vector<QString>{"This is a simple print message 1 two true"});

    EXPECT_EQ(evaluate("${getCustomTween(2.0)}"), Value(ValueMap{{"begin", 0.0}, {"end", 2.0}}));
    // A text that is no number makes the call fail: the result is none and the expression is
    // recorded.
    EXPECT_EQ(evaluate("${getCustomTween('wide')}"), Value());
    EXPECT_EQ(failedExpressions(), std::vector<QString>{"getCustomTween('wide')"});
}

TEST_F(NamedFunctionsTest, ValidateFormStoresTheOutcomeAndPrintsOnlyAValidForm) {
    const auto host = storeHost("ctx");
    host->form = std::make_shared<ValidityFormState>(false);
    run("validateForm('ctx')");
    EXPECT_EQ(registry->getValue("form_validation"), false);
    EXPECT_TRUE(printed.empty());

    // The host stays the same and only its form changes, so the callback has to ask the host for
    // the form when it runs.
    host->form = std::make_shared<ValidityFormState>(true);
    run("validateForm('ctx')");
    EXPECT_EQ(registry->getValue("form_validation"), true);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains("form_validation")) << printed[0].toStdString();

    EXPECT_NO_THROW(run("validateForm('nothing')")) << "no context under the key: a warning";
}

TEST_F(NamedFunctionsTest, ShowDialogNeedsFourArgumentsAndADialogOfItsShape) {
    const auto host = storeHost("ctx");
    // Made from a real callback so that pressing the action later leaves a trace in the registry.
    const Value press = evaluate("${negateBool('pressed')}");
    registry->setValue(
        "dialog", ValueMap{{"title", ValueMap{{"type", "text"}}},
                           {"content", ValueMap{{"type", "text"}}},
                           {"actions", ValueList{ValueMap{{"title", ValueMap{{"type", "text"}}},
                                                          {"onPressed", press}}}}});
    run("show_dialog('ctx', 'dialog')");
    // Three arguments are still too few; the fourth makes the difference below.
    run("show_dialog('ctx', 'dialog', 1)");
    EXPECT_TRUE(host->shown.empty()) << "fewer than four arguments do nothing";

    run("show_dialog('ctx', 'dialog', 1, 2)");
    ASSERT_EQ(host->shown.size(), 1u) << (printed.empty() ? "" : printed[0].toStdString());
    ASSERT_EQ(host->shown[0].actions.size(), 1u);
    // The callback must come through the parsing of the dialog still callable. "pressed" was
    // absent, so one press makes it true.
    host->shown[0].actions[0].onPressed.as<CallableValue>()->call();
    EXPECT_EQ(registry->getValue("pressed"), true);
    // The JSON form leaves the actions out, although the dialog itself holds one.
    EXPECT_EQ(host->shown[0].toJson().keys(), (QStringList{"title", "content"}));

    // A title must be a map. With a text in its place no dialog is shown and nothing is thrown, so
    // the count stays at 1.
    registry->setValue("dialog", ValueMap{{"title", "not a definition"}});
    EXPECT_NO_THROW(run("show_dialog('ctx', 'dialog', 1, 2)"));
    EXPECT_EQ(host->shown.size(), 1u);
}

TEST_F(NamedFunctionsTest, BuildersDescribeWhatTheViewsShow) {
    const Value menu = evaluate("${buildPopupMenu()}").as<CallableValue>()->call();
    ASSERT_TRUE(menu.asList());
    ASSERT_EQ(menu.asList()->size(), 3u);
    EXPECT_EQ((*menu.asList())[1],
              Value(ValueMap{{"label", "Second"}, {"value", "Second"}, {"height", 48}}));

    // The builder takes three arguments, and the second, 24.0, comes back as the size of the icon.
    const Value button =
        evaluate("${getCustomTweenBuilder()}").as<CallableValue>()->call({Value(), 24.0, "icon"});
    EXPECT_EQ(button.asMap()->value("iconSize"), 24.0);
    const auto* press = button.asMap()->value("onPressed").as<CallableValue>();
    // The result of a press depends on the presses before it: the first stores 50 and the second
    // 100.
    press->call();
    EXPECT_EQ(registry->getValue(NamedFunctions::kCustomSize), 50.0);
    press->call();
    EXPECT_EQ(registry->getValue(NamedFunctions::kCustomSize), 100.0);

    run("updateCustomTextStyle()");
    EXPECT_FALSE(registry->getValue(NamedFunctions::kCustomTextStyle).isNull());
}

// The style is stored among the answers, so every later save of the form must still encode it.
TEST_F(NamedFunctionsTest, TheCustomTextStyleDoesNotStopTheFormBeingSaved) {
    registry->setValue("q1", "Ada");
    run("updateCustomTextStyle()");
    ValueMap answers;
    for (const auto& [key, value] : registry->values()) {
        // Entries that hold engine objects are left out, as they are not answers to be saved.
        if (!key.contains(EngineKeys::engineObjectMarker)) {
            answers.insert(key, value);
        }
    }
    const QString saved = Serialiser::serialize(answers);
    const ValueMap stored = Serialiser::deSerializeData(saved);
    EXPECT_EQ(stored.value("q1"), "Ada");
    const Value style = stored.value(NamedFunctions::kCustomTextStyle);
    // The style must come back as a map after the round trip, with its colour as a text.
    ASSERT_NE(style.asMap(), nullptr);
    EXPECT_EQ(style.asMap()->value("color"), "#ff000000");
}

TEST_F(NamedFunctionsTest, ACallbackOfAFormThatIsGoneDoesNothing) {
    const Value negate = evaluate("${negateBool('flag')}");
    // The callback outlives the registry it was made from, so it must cope with the registry being
    // gone when it runs.
    registry.reset();
    EXPECT_NO_THROW(negate.as<CallableValue>()->call());
}

}  // namespace
}  // namespace quillmere
