/*
 * Pins the values of the small and the large theme and checks how they reach real widgets. The
 * first tests read text roles, colours, state colours and chip borders straight from the theme
 * data, then the choice of theme by window size. The later ones apply the style sheet to a root
 * widget and look at the result: a label's resolved font and palette, and the contrast of rendered
 * dialog controls. Both themes are shared objects returned by reference, so tests may keep
 * references into them.
 */
#include "core/presentation/theme/app_theme.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/theme/text_role.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "quillmere/src/custom_widgets/date_picker_dialog.h"
#include "quillmere/src/custom_widgets/message_dialog.h"
#include "quillmere/src/custom_widgets/time_picker_dialog.h"
#include "text_contrast.h"

namespace tarnwell {
namespace {

// QColor::fromRgb ignores the alpha byte, so literals such as 0x0A1839 give opaque colours.
QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

struct RoleCase {
    TextRole role;
    TextStyle smallStyle;
    TextStyle largeStyle;
};

TEST(AppThemeTest, TextRolesOfTheSmallAndTheLargeTheme) {
    const QColor mainText = rgb(0x0A1839);
    const QColor secondary = rgb(0x3B4660);
    const QColor smallBody = rgb(0x000A14);
    // Written as 20.0 / 14 to keep the fraction, about 1.43; integer division would give 1.
    const TextStyle regular14{QString(), 400, 14, 20.0 / 14, mainText};
    const TextStyle regular16{QString(), 400, 16, 24.0 / 16, mainText};
    const std::vector<RoleCase> cases = {
        {TextRole::headlineMedium, FigmaTextTheme::HeadlineS().withColor(mainText),
         FigmaTextTheme::HeadlineM().withColor(mainText)},
        {TextRole::headlineSmall,
         FigmaTextTheme::BodySemiBoldL().copyWith(12, 16.0 / 12, secondary),
         FigmaTextTheme::BodySemiBoldM().withColor(secondary)},
        {TextRole::titleLarge, FigmaTextTheme::TitleS().withColor(mainText),
         FigmaTextTheme::TitleL().withColor(mainText)},
        {TextRole::titleMedium, FigmaTextTheme::BodyRegularM().withColor(mainText),
         FigmaTextTheme::BodyMediumL().withColor(mainText)},
        {TextRole::bodyLarge, regular14, regular16},
        {TextRole::bodyMedium, regular14, regular16},
        {TextRole::bodySmall, TextStyle{QString(), 400, 12, 16.0 / 12, smallBody},
         FigmaTextTheme::BodyRegularS().withColor(smallBody)},
        {TextRole::labelLarge, FigmaTextTheme::LabelL().withColor(mainText),
         FigmaTextTheme::LabelL().withColor(mainText)},
        {TextRole::labelMedium, FigmaTextTheme::LabelM().withColor(mainText),
         FigmaTextTheme::LabelL().withColor(mainText)},
        {TextRole::labelSmall, FigmaTextTheme::LabelS().withColor(mainText),
         FigmaTextTheme::LabelS().withColor(mainText)},
    };
    for (const RoleCase& expected : cases) {
        // Names the role in a failure of either comparison below, which would otherwise not tell
        // which row it came from.
        SCOPED_TRACE(textRoleName(expected.role).toStdString());
        EXPECT_EQ(textStyleOf(smallTheme().textTheme, expected.role), expected.smallStyle);
        EXPECT_EQ(textStyleOf(largeTheme().textTheme, expected.role), expected.largeStyle);
    }
}

TEST(AppThemeTest, ColoursAndSwatch) {
    const ThemeData& theme = smallTheme();
    EXPECT_EQ(theme.primaryColor, rgb(0x7827FF));
    EXPECT_EQ(theme.primaryColorDark, rgb(0x3C1480));
    EXPECT_EQ(theme.disabledColor, rgb(0xB6B6B6));
    EXPECT_EQ(theme.colorScheme.error, rgb(0xE60060));
    EXPECT_EQ(theme.colorScheme.onError, rgb(0xE60060));
    EXPECT_EQ(theme.colorScheme.surface, QColor(Qt::white));
    EXPECT_EQ(theme.colorScheme.onSurface, QColor(Qt::black));
    EXPECT_EQ(theme.colorScheme.secondaryContainer, rgb(0x3B4660));
    EXPECT_EQ(theme.colorScheme.outlineVariant, rgb(0x667BA9));
    EXPECT_EQ(theme.colorScheme.onTertiary, rgb(0xF8CB58));
    // Shade 50 is the darkest: the reverse of the usual order.
    EXPECT_EQ(color().shade(50), rgb(0x180833));
    EXPECT_EQ(color().shade(900), rgb(0xFCFAFF));
    EXPECT_EQ(colorCustom().color(), rgb(0x9352FF));
    // The outer parentheses are needed: the preprocessor would take the comma inside the braces as
    // a separator between macro arguments.
    EXPECT_EQ(theme.inputDecoration.focusedBorder, (BorderSide{rgb(0xBC93FF), 4}));
    EXPECT_EQ(theme.inputDecoration.errorBorder, (BorderSide{rgb(0xE60060), 2}));
    EXPECT_EQ(theme.elevatedButton.radius, 30);
    // The large theme changes only what it lists.
    EXPECT_EQ(largeTheme().inputDecoration.focusedBorder, theme.inputDecoration.focusedBorder);
    // The style carries no colour of its own; the label's colour depends on the chip's state and
    // is compared separately on the next line.
    EXPECT_EQ(largeTheme().chip.labelStyle, (TextStyle{QString(), 500, 20, 1.6, std::nullopt}));
    EXPECT_EQ(largeTheme().chip.labelColor, theme.chip.labelColor);
    EXPECT_FALSE(theme.inputDecoration.labelStyle.has_value());
    EXPECT_EQ(largeTheme().inputDecoration.labelStyle,
              (TextStyle{QString(), 400, 16, 24.0 / 16, rgb(0x8990A1)}));
}

// Holds the colour by reference, which is sound here because it points into the shared small theme
// and not into a temporary.
struct StateCase {
    const char* what;
    const StateColor& colour;
    WidgetStates states;
    QRgb expected;
};

// The whole set has to match an entry; a subset does not count. The label gives 0x601FCC for
// selected, but selected with hovered falls back to 0x3B4660. The empty set can have an entry too:
// the icon gives 0x8990A1 for it, not its default 0xF0B02C.
TEST(StateColorTest, ResolvesOnlyAnExactSetOfStates) {
    const ChipTheme& chip = smallTheme().chip;
    using enum WidgetState;
    const std::vector<StateCase> cases = {
        {"label, selected", chip.labelColor, {selected}, 0x601FCC},
        {"label, selected and hovered", chip.labelColor, {selected, hovered}, 0x3B4660},
        {"label, no state", chip.labelColor, {}, 0x3B4660},
        {"icon, no state", chip.iconColor, {}, 0x8990A1},
        {"icon, hovered", chip.iconColor, {hovered}, 0xF0B02C},
        {"icon, disabled", chip.iconColor, {disabled}, 0xF5F5F5},
        {"icon, selected", chip.iconColor, {selected}, 0x7827FF},
        {"icon, selected and disabled", chip.iconColor, {selected, disabled}, 0xB6B6B6},
        {"icon, selected, disabled and hovered",
         chip.iconColor,
         {selected, disabled, hovered},
         0xF0B02C},
    };
    for (const StateCase& test : cases) {
        EXPECT_EQ(test.colour.resolve(test.states), rgb(test.expected)) << test.what;
    }
    EXPECT_EQ(chip.iconColor.color(), rgb(0xF0B02C)) << "its own value is the default";
}

TEST(ChipThemeTest, BorderBySelectionErrorAndDisabled) {
    const ChipTheme& chip = smallTheme().chip;
    using enum WidgetState;
    // Selection wins over an error and removes the border altogether.
    EXPECT_EQ(chip.borderFor({selected, error}), BorderSide::none());
    EXPECT_EQ(chip.borderFor({error}), (BorderSide{rgb(0xE60060), 1}));
    // Disabled wins over an error: the border is the same 0xCCD3E2 as with no state.
    EXPECT_EQ(chip.borderFor({error, disabled}), (BorderSide{rgb(0xCCD3E2), 1}));
    EXPECT_EQ(chip.borderFor({}), (BorderSide{rgb(0xCCD3E2), 1}));
}

struct WindowCase {
    QSize size;
    bool large;
};

// Both width and orientation count. 1000x600 is wide enough but landscape, and 500x1000 is
// portrait but too narrow, so both stay small. 600x600 is large: a square passes as portrait, and
// a width of 600 is enough.
TEST(GetAppThemeTest, LargeOnlyOnATabletInPortrait) {
    const std::vector<WindowCase> cases = {{{1000, 600}, false},
                                           {{600, 1000}, true},
                                           {{600, 600}, true},
                                           {{500, 1000}, false},
                                           {{1000, 500}, false}};
    for (const WindowCase& test : cases) {
        QWidget window;
        // The view itself is never resized, so the theme has to be chosen by the size of the
        // window it sits in.
        auto* view = new QWidget(&window);
        window.resize(test.size);
        // Compares addresses: the result must be one of the two shared themes, not an equal copy.
        EXPECT_EQ(&getAppTheme(view), test.large ? &largeTheme() : &smallTheme())
            << test.size.width() << "x" << test.size.height();
    }
}

TEST(ThemeStyleSheetTest, GivesATextRoleItsFontAndColourAndFollowsAThemeChange) {
    QWidget root;
    auto* label = new QLabel(QStringLiteral("Oops"), &root);
    setTextRole(label, TextRole::headlineMedium);
    ThemeStyleSheet::apply(&root, smallTheme());
    root.show();
    // Style sheet fonts and colours are resolved when a widget is polished; this forces it now, so
    // the reads below do not see the default font.
    label->ensurePolished();
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), rgb(0x0A1839));

    // Applied to the same root again, without touching the label: its role stays set, and the
    // heading grows from 16 to 20 pixels.
    ThemeStyleSheet::apply(&root, largeTheme());
    label->ensurePolished();
    EXPECT_EQ(label->font().pixelSize(), 20);
    EXPECT_EQ(label->font().weight(), QFont::Bold);
}

// A control to measure, its name for failure messages and the lowest contrast ratio it may have.
struct ReadableControl {
    const char* what;
    QWidget* control;
    // Large text, such as the 40-pixel hour and minutes, needs less.
    double least = 4.5;
};

// Each control's rendered text against the ground it is drawn on, in the dialog as shown.
void expectReadable(QWidget& dialog, const std::vector<ReadableControl>& controls) {
    dialog.show();
    // Failing here leaves this helper only, so the caller still measures its other dialogs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = dialog.grab().toImage();
    for (const ReadableControl& each : controls) {
        ASSERT_NE(each.control, nullptr) << each.what;
        // The picture has its origin at the dialog's corner, while a control's own position is
        // relative to its parent; mapTo translates it through nested parents.
        const QRect area(each.control->mapTo(&dialog, QPoint(0, 0)), each.control->size());
        const testing::InkOnGround seen = testing::inkOnGround(shown, area);
        EXPECT_GE(seen.ratio, each.least) << each.what << ": " << seen;
    }
}

// The pickers draw their actions, segments and switches with the palette's button colours,
// which the theme gives for the light grounds they stand on.
TEST(ThemeStyleSheetTest, ThePickersActionsSegmentsAndSwitchesCanBeReadInBothThemes) {
    for (const ThemeData* theme : {&smallTheme(), &largeTheme()}) {
        // Declared before the dialogs that take it as their parent, so they are destroyed first
        // and the root does not delete them a second time.
        QWidget root;
        // Styled before the dialogs are built, so they take the theme's colours from their parent.
        ThemeStyleSheet::apply(&root, *theme);
        root.show();

        quillmere::TimePickerDialog times({.initialTime = quillmere::TimeOfDay(10, 20)}, &root);
        expectReadable(times, {{"time Cancel", times.cancelButton()},
                               {"time OK", times.okButton()},
                               {"the chosen hour", times.hourButton(), 3.0},
                               {"the minutes", times.minuteButton(), 3.0},
                               {"AM, chosen", times.amButton()},
                               {"PM", times.pmButton()},
                               {"the keyboard switch", times.entrySwitch()}});

        quillmere::DatePickerDialog dates({.initialDate = QDate(2025, 3, 14)}, &root);
        expectReadable(dates, {{"date Cancel", dates.cancelButton()},
                               {"date OK", dates.okButton()},
                               {"the input switch", dates.entrySwitch()}});

        quillmere::MessageDialog message(QStringLiteral("Enter a time between 08:00 and 17:30"),
                                         &root);
        expectReadable(message, {{"the message's OK", message.okButton()}});
    }
}

TEST(AppFontsTest, TheShippedMontserratFacesLoadAndServeTheHeadings) {
    const QStringList families = AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
    ASSERT_TRUE(families.contains(QStringLiteral("Montserrat")))
        << families.join(", ").toStdString();
    // QFontInfo reports the font actually matched, whereas QFont::family would just repeat the
    // requested name even if the face were missing.
    const QFontInfo heading(FigmaTextTheme::HeadlineM().toFont());
    EXPECT_EQ(heading.family(), QStringLiteral("Montserrat"));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(AppFonts::load(QStringLiteral("/nonexistent")).isEmpty());
}

}  // namespace
}  // namespace tarnwell
