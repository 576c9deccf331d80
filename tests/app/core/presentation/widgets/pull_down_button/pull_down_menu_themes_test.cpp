/*
 * Checks how the pull-down menu's route, item and divider themes are put together from a given
 * theme, a button-wide theme and defaults that depend on brightness, and how the text scale picks
 * a size category and an entry height. Most tests fill a MenuContext by hand, pass it to a static
 * resolve or defaults call and compare single fields; one takes the context from a widget tree
 * instead. Later tests pin down which fields count in equality and hashing. MenuContext holds the
 * button-wide theme by pointer, so the theme has to outlive the contexts that refer to it.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QWidget>

#include "core/presentation/widgets/pull_down_button/content_size_category.h"
#include "core/presentation/widgets/pull_down_button/element_size.h"
#include "core/presentation/widgets/pull_down_button/pull_down_button_inherited_theme.h"
#include "core/presentation/widgets/pull_down_button/pull_down_button_theme.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_divider_theme.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_item_theme.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_route_theme.h"
#include "core/presentation/widgets/pull_down_button/text_utils.h"

namespace tarnwell {
namespace {

// An untouched context resolves to the light defaults, as the expected colours further down show.
// The two helpers below start from the same state and change one member.
MenuContext light() {
    return MenuContext{};
}

MenuContext dark() {
    MenuContext context;
    context.brightness = Brightness::dark;
    return context;
}

MenuContext scaled(double factor) {
    MenuContext context;
    context.textScaleFactor = factor;
    return context;
}

// Each field comes from the given theme, else the button-wide one, else the default.
TEST(PullDownMenuRouteThemeTest, EachFieldIsTheGivenValueThenTheButtonWideOneThenTheDefault) {
    // Width and background are set here, while the accessibility width and shadow stay empty, so
    // the button-wide case still has to yield the default 390 and the default shadow.
    PullDownMenuRouteTheme wide;
    wide.width = 300;
    wide.backgroundColor = QColor(Qt::red);
    PullDownButtonTheme buttonTheme;
    buttonTheme.routeTheme = wide;
    MenuContext withWide = light();
    // Copying withWide into the case table copies this pointer and not the theme, so buttonTheme
    // must stay alive until the loop ends.
    withWide.buttonTheme = &buttonTheme;
    PullDownMenuRouteTheme given;
    // 280 competes with the button-wide 300 and must win. The background is left empty here, so
    // the same case also shows red coming through from the button-wide theme.
    given.width = 280;
    given.borderRadius = 16;

    struct Case {
        const char* name;
        MenuContext context;
        std::optional<PullDownMenuRouteTheme> given;
        double width;
        QColor background;
    };
    // fromRgba reads its number as alpha, red, green, blue, so 0xCCF7F7F7 is grey 247 at alpha
    // 204; the QColor constructor takes alpha last, as in the dark default's 191.
    for (const Case& c : {
             Case{"defaults", light(), std::nullopt, 250, QColor::fromRgba(0xCCF7F7F7)},
             Case{"dark defaults", dark(), std::nullopt, 250, QColor(36, 36, 36, 191)},
             Case{"button-wide", withWide, std::nullopt, 300, QColor(Qt::red)},
             Case{"given over button-wide", withWide, given, 280, QColor(Qt::red)},
         }) {
        SCOPED_TRACE(c.name);
        const PullDownMenuRouteTheme theme = PullDownMenuRouteTheme::resolve(c.context, c.given);
        // Dereferencing without a check relies on resolve filling these four fields in the cases
        // above, whichever source they come from.
        EXPECT_EQ(*theme.width, c.width);
        EXPECT_EQ(*theme.backgroundColor, c.background);
        EXPECT_EQ(*theme.accessibilityWidth, 390);
        // The outer parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ(*theme.shadow, (BoxShadow{QColor::fromRgba(0x33000000), QPointF(), 64, 0}));
    }
    // The radius is compared as an optional because, unlike the other fields, it has no default
    // and stays empty when no source gives one.
    EXPECT_EQ(PullDownMenuRouteTheme::resolve(light(), given).borderRadius, 16);
    EXPECT_FALSE(PullDownMenuRouteTheme::resolve(light(), std::nullopt).borderRadius)
        << "the radius is taken as given";
}

TEST(PullDownMenuRouteThemeTest, TheButtonWideThemeIsFoundAboveTheView) {
    QWidget scope;
    // The view sits two levels below the scope, so a lookup that stopped at the direct parent
    // would miss the theme attached to the scope.
    QWidget* inner = new QWidget(new QWidget(&scope));
    PullDownButtonTheme buttonTheme;
    buttonTheme.routeTheme = PullDownMenuRouteTheme();
    buttonTheme.routeTheme->width = 320;
    new PullDownButtonInheritedTheme(buttonTheme, &scope);
    const MenuContext context = MenuContext::of(inner);
    ASSERT_NE(context.buttonTheme, nullptr);
    EXPECT_EQ(*PullDownMenuRouteTheme::resolve(context, std::nullopt).width, 320);
    // A widget with no parent has no theme above it, and the lookup reports that as null.
    EXPECT_EQ(PullDownButtonTheme::maybeOf(new QWidget), nullptr);
}

// Merging works per style field: a text style that gives just blue keeps the default size 17 and
// weight 400. A given pressed style replaces the default pressed style outright, so whatever it
// leaves out stays empty.
TEST(PullDownMenuItemThemeTest, GivenStylesAreMergedOverTheDefaultsButThePressedOneIsTakenWhole) {
    PullDownMenuItemTheme given;
    given.textStyle = MenuTextStyle{};
    given.textStyle->color = QColor(Qt::blue);
    given.onPressedTextStyle = MenuTextStyle{};
    given.onPressedTextStyle->size = 16;
    given.subtitleStyle = MenuTextStyle{};
    given.subtitleStyle->weight = 600;

    const PullDownMenuItemTheme theme = PullDownMenuItemTheme::resolve(light(), given);
    const MenuTextStyle text = *theme.textStyle;
    EXPECT_EQ(text.color, QColor(Qt::blue));
    EXPECT_EQ(text.size, 17);
    EXPECT_EQ(text.weight, 400);
    EXPECT_EQ(text.letterSpacing, -0.41);
    // The comparison is exact, so the default has to come out as the same double as this division;
    // a rounded literal such as 1.294 would fail.
    EXPECT_EQ(text.height, 22.0 / 17);

    const MenuTextStyle pressed = *theme.onPressedTextStyle;
    EXPECT_EQ(pressed.size, 16);
    EXPECT_FALSE(pressed.color) << "no colour from the default";
    EXPECT_FALSE(pressed.weight);

    // The subtitle is merged like the text style: the weight is the given 600, while the size and
    // colour come from the default.
    EXPECT_EQ(theme.subtitleStyle->weight, 600);
    EXPECT_EQ(theme.subtitleStyle->size, 15);
    EXPECT_EQ(theme.subtitleStyle->color, QColor::fromRgba(0x993C3C43));
    // No icon action style was given at all, so it must arrive entirely from the defaults.
    EXPECT_EQ(theme.iconActionTextStyle->size, 13);
    EXPECT_EQ(theme.iconActionTextStyle->height, 18.0 / 13);
}

// With nothing given, one label colour serves the normal, pressed and hovered text, and one
// translucent colour serves both the hovered and pressed backgrounds. That is why three expected
// colours cover six fields.
TEST(PullDownMenuItemThemeTest, DefaultsFollowTheBrightness) {
    struct Case {
        const char* name;
        MenuContext context;
        QColor label;
        QColor hover;
        QColor destructive;
    };
    for (const Case& c : {
             Case{"light", light(), Qt::black, QColor(0, 0, 0, 20), QColor::fromRgba(0xFFFF3B30)},
             Case{"dark", dark(), Qt::white, QColor(255, 255, 255, 34),
                  QColor::fromRgba(0xFFFF453A)},
         }) {
        SCOPED_TRACE(c.name);
        const PullDownMenuItemTheme theme = PullDownMenuItemTheme::resolve(c.context, std::nullopt);
        EXPECT_EQ(theme.textStyle->color, c.label);
        EXPECT_EQ(theme.onPressedTextStyle->color, c.label);
        EXPECT_EQ(theme.onHoverTextColor, c.label);
        EXPECT_EQ(theme.onHoverBackgroundColor, c.hover);
        EXPECT_EQ(theme.onPressedBackgroundColor, c.hover);
        EXPECT_EQ(theme.destructiveColor, c.destructive);
    }
}

// Three fields show the three sources in order: the hover text is green from the button-wide
// theme, the pressed background is blue because the entry's own value beats the button-wide red,
// and the hover background, set by neither, is the light default.
TEST(PullDownMenuItemThemeTest, AButtonWideItemThemeFillsWhatTheEntryLeavesOut) {
    PullDownButtonTheme buttonTheme;
    buttonTheme.itemTheme = PullDownMenuItemTheme();
    buttonTheme.itemTheme->onHoverTextColor = QColor(Qt::green);
    buttonTheme.itemTheme->onPressedBackgroundColor = QColor(Qt::red);
    MenuContext context = light();
    context.buttonTheme = &buttonTheme;
    PullDownMenuItemTheme given;
    given.onPressedBackgroundColor = QColor(Qt::blue);
    const PullDownMenuItemTheme theme = PullDownMenuItemTheme::resolve(context, given);
    EXPECT_EQ(theme.onHoverTextColor, QColor(Qt::green));
    EXPECT_EQ(theme.onPressedBackgroundColor, QColor(Qt::blue));
    EXPECT_EQ(theme.onHoverBackgroundColor, QColor(0, 0, 0, 20));
}

// Dividers resolve from the context alone, with no given theme to pass, so the order has two
// steps: the button-wide value, then the default for the brightness.
TEST(PullDownMenuDividerThemeTest, TheDefaultsFollowTheBrightnessUnderAButtonWideTheme) {
    EXPECT_EQ(PullDownMenuDividerTheme::resolve(light()).dividerColor, QColor(17, 17, 17, 77));
    EXPECT_EQ(PullDownMenuDividerTheme::resolve(dark()).dividerColor, QColor(217, 217, 217, 77));
    EXPECT_EQ(PullDownMenuDividerTheme::resolve(dark()).largeDividerColor, QColor(0, 0, 0, 41));
    PullDownButtonTheme buttonTheme;
    buttonTheme.dividerTheme = PullDownMenuDividerTheme();
    buttonTheme.dividerTheme->dividerColor = QColor(Qt::red);
    MenuContext context = light();
    context.buttonTheme = &buttonTheme;
    const PullDownMenuDividerTheme theme = PullDownMenuDividerTheme::resolve(context);
    EXPECT_EQ(theme.dividerColor, QColor(Qt::red));
    // The button-wide theme left this field empty, so the light default with alpha 20 applies, not
    // the dark one with alpha 41.
    EXPECT_EQ(theme.largeDividerColor, QColor(0, 0, 0, 20));
}

TEST(PullDownMenuThemesTest, RecordsCompareByFieldsAndNeverEqualTheirDefaultsForm) {
    PullDownMenuRouteTheme a;
    a.width = 250;
    PullDownMenuRouteTheme b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // 390 is also what the empty field would resolve to, yet the two records differ, since
    // equality looks at stored values and not at resolved ones.
    b.accessibilityWidth = 390;
    EXPECT_NE(a, b);

    const PullDownMenuRouteTheme routeDefaults = PullDownMenuRouteTheme::defaults(light());
    // Copying these four fields gives a record with the same visible values, yet it must stay
    // unequal to the defaults object. Two defaults objects for the same context do compare equal,
    // so code comparing themes has to keep the two forms apart.
    PullDownMenuRouteTheme sameValues;
    sameValues.backgroundColor = routeDefaults.backgroundColor;
    sameValues.shadow = routeDefaults.shadow;
    sameValues.width = routeDefaults.width;
    sameValues.accessibilityWidth = routeDefaults.accessibilityWidth;
    EXPECT_NE(sameValues, routeDefaults);
    EXPECT_EQ(routeDefaults, PullDownMenuRouteTheme::defaults(light()));

    const PullDownMenuItemTheme itemDefaults = PullDownMenuItemTheme::defaults(light());
    // Resolving with nothing given yields an ordinary record, so it is unequal to the defaults
    // object even though its values come from there.
    EXPECT_NE(PullDownMenuItemTheme::resolve(light(), std::nullopt), itemDefaults);
    const PullDownMenuDividerTheme dividerDefaults = PullDownMenuDividerTheme::defaults(light());
    PullDownMenuDividerTheme divider;
    divider.dividerColor = dividerDefaults.dividerColor;
    divider.largeDividerColor = dividerDefaults.largeDividerColor;
    EXPECT_NE(divider, dividerDefaults);
    EXPECT_EQ(qHash(divider), qHash(PullDownMenuDividerTheme(divider)));
}

// The destructive colour and the pressed text style take no part in equality, so a change to just
// those two goes unnoticed by code that compares themes. The hash has to leave them out as well,
// because equal keys must hash alike in a QHash.
TEST(PullDownMenuThemesTest, ItemThemesIgnoreTheDestructiveColourAndThePressedStyle) {
    PullDownMenuItemTheme a;
    a.textStyle = MenuTextStyle{};
    a.textStyle->size = 16;
    PullDownMenuItemTheme b = a;
    b.destructiveColor = QColor(Qt::red);
    b.onPressedTextStyle = MenuTextStyle{};
    b.onPressedTextStyle->weight = 700;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // A field that does count shows that equality is not simply true for all item themes.
    b.onHoverTextColor = QColor(Qt::red);
    EXPECT_NE(a, b);
}

// The bounds are multiples of 1/17 and belong to the category below them: 14/17 is still
// extraSmall, and a step of 1e-4 beyond it is small. 16/17 itself is not probed, just a step to
// either side. The factor 1.0001 lies above 1 and below 19/17, so it is already extraLarge with
// height 48.
TEST(ContentSizeCategoryTest, FactorsAtAndAroundEachBoundGiveTheirCategoryAndEntryHeight) {
    struct Case {
        double factor;
        ContentSizeCategory::Value category;
        double height;
    };
    const double e = 1e-4;
    for (const Case& c : {
             Case{0.5, ContentSizeCategory::extraSmall, 38},
             Case{14.0 / 17, ContentSizeCategory::extraSmall, 38},
             Case{14.0 / 17 + e, ContentSizeCategory::small, 40},
             Case{15.0 / 17, ContentSizeCategory::small, 40},
             Case{16.0 / 17 - e, ContentSizeCategory::medium, 42},
             Case{16.0 / 17 + e, ContentSizeCategory::large, 44},
             Case{1.0, ContentSizeCategory::large, 44},
             Case{1.0001, ContentSizeCategory::extraLarge, 48},
             Case{19.0 / 17, ContentSizeCategory::extraLarge, 48},
             Case{21.0 / 17, ContentSizeCategory::extraExtraLarge, 52},
             Case{23.0 / 17, ContentSizeCategory::extraExtraExtraLarge, 58},
             Case{23.0 / 17 + e, ContentSizeCategory::accessibilityMedium, 68},
             Case{28.0 / 17, ContentSizeCategory::accessibilityMedium, 68},
             Case{33.0 / 17, ContentSizeCategory::accessibilityLarge, 80},
             Case{40.0 / 17, ContentSizeCategory::accessibilityExtraLarge, 96},
             Case{47.0 / 17, ContentSizeCategory::accessibilityExtraExtraLarge, 112},
             Case{53.0 / 17, ContentSizeCategory::accessibilityExtraExtraExtraLarge, 124},
             // Beyond the last bound the category falls back to large.
             Case{53.0 / 17 + e, ContentSizeCategory::large, 44},
             Case{4.0, ContentSizeCategory::large, 44},
         }) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(ContentSizeCategory::of(c.factor), c.category);
        // The height is taken through a context with the same factor, so both entry points must
        // agree on the category.
        EXPECT_EQ(ElementSize::resolveLarge(scaled(c.factor)), c.height);
    }
    EXPECT_EQ(ContentSizeCategory::toString(ContentSizeCategory::accessibilityLarge),
              QStringLiteral("ContentSizeCategory.accessibilityLarge"));
}

// The limit is strict: exactly 23/17 is still outside. There is no upper end, so factor 4 counts
// as accessibility mode although its category falls back to large; the mode therefore cannot be
// worked out from the category.
TEST(ContentSizeCategoryTest, AccessibilityModeStartsJustAboveTwentyThreeSeventeenths) {
    EXPECT_FALSE(TextUtils::isInAccessibilityMode(scaled(1)));
    EXPECT_FALSE(TextUtils::isInAccessibilityMode(scaled(23.0 / 17)));
    EXPECT_TRUE(TextUtils::isInAccessibilityMode(scaled(23.0 / 17 + 1e-9)));
    EXPECT_TRUE(TextUtils::isInAccessibilityMode(scaled(4)));
}

}  // namespace
}  // namespace tarnwell
