/*
 * Takes functions by name from the fixture's registry and hands their results to the widgets made
 * to use them, a button that animates its child and a popup menu. What a click does is read back
 * from the same registry, and the menu is judged by its actions and style sheet.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>

#include "quillmere/src/functions/named_functions.h"
#include "quillmere/src/reusable_widgets/popup_menu_builder.h"
#include "quillmere/src/reusable_widgets/tween_icon_button.h"
#include "support/registry_fixture.h"

namespace quillmere::testing {
namespace {

class FunctionWidgetsTest : public RegistryFixture {
protected:
    // Calls the function without an argument and with the registry itself. An unknown name gives
    // an empty Value, so the lookup result is not dereferenced when it is null.
    Value named(const QString& name) {
        const EngineFunctionBody* body = registry->function(name);
        return body ? (*body)(std::nullopt, *registry) : Value();
    }
};

TEST_F(FunctionWidgetsTest, TheTweenIconButtonShowsItsChildAtTheSizeAndTogglesTheCustomSize) {
    auto* icon = new QLabel(QStringLiteral("*"));
    TweenIconButton button(named("getCustomTweenBuilder"), 32, icon);
    EXPECT_EQ(button.iconSide(), 32);
    EXPECT_EQ(icon->parentWidget(), &button);
    EXPECT_EQ(icon->size(), QSize(32, 32));

    // Two clicks are needed to show a toggle: the first stores 50 and the second goes back to 100.
    button.click();
    EXPECT_EQ(registry->getValue(NamedFunctions::kCustomSize), Value(50.0));
    button.click();
    EXPECT_EQ(registry->getValue(NamedFunctions::kCustomSize), Value(100.0));
}

TEST_F(FunctionWidgetsTest, ThePopupMenuHoldsTheDescribedEntriesWithTheirValues) {
    // The caller owns the menu that build returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(PopupMenuBuilder::build(named("buildPopupMenu")));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "First");
    EXPECT_EQ(actions[2]->data().toString(), "Third");
    EXPECT_TRUE(menu->styleSheet().contains("min-height: 48px"));

    // A value of the wrong kind still yields a menu, only one without entries, so the result can
    // be used without a null check.
    std::unique_ptr<QMenu> empty(PopupMenuBuilder::build(Value("not a builder")));
    EXPECT_TRUE(empty->actions().isEmpty());
}

}  // namespace
}  // namespace quillmere::testing
