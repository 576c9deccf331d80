/*
 * Defines the application's light theme in two text sizes and picks one for a widget. The
 * constants and small helpers feed buildSmallTheme, and buildLargeTheme copies that result and
 * replaces mainly text styles. Each theme is built on its first request and then shared, so
 * callers read one constant object. A change to the small theme therefore also reaches the large
 * one wherever buildLargeTheme does not override it.
 */
#include "app_theme.h"

#include "core/presentation/device/device_manager.h"
#include "figma_text_theme.h"

namespace tarnwell {

namespace {

// Takes six hex digits as red, green and blue and ignores any alpha, so the colour is opaque:
// 0x7827FF gives red 0x78, green 0x27, blue 0xFF.
QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

const QColor kPrimaryAction = rgb(0x7827FF);
const QColor kDarkPrimary = rgb(0x3C1480);
const QColor kSelectedChipText = rgb(0x601FCC);
const QColor kPrimaryContainer = rgb(0xE4D4FF);
const QColor kFocusedBorder = rgb(0xBC93FF);
const QColor kMainText = rgb(0x0A1839);
const QColor kSecondaryText = rgb(0x3B4660);
const QColor kOutlineVariant = rgb(0x667BA9);
const QColor kHint = rgb(0x8990A1);
// ChipTheme::borderFor writes out this value and that of kError again for its outlines, so change
// them in both places.
const QColor kFieldBorder = rgb(0xCCD3E2);
const QColor kHelperText = rgb(0x3A3A3A);
const QColor kSmallBodyText = rgb(0x000A14);
const QColor kDisabled = rgb(0xB6B6B6);
const QColor kError = rgb(0xE60060);
const QColor kShadow = rgb(0xF5F5F5);
const QColor kSurfaceContainer = rgb(0xE6E6E6);
const QColor kOnTertiary = rgb(0xF8CB58);
const QColor kUnmatchedChipIcon = rgb(0xF0B02C);
// The toolkit's light canvas, which the theme leaves as it is.
const QColor kCanvas = rgb(0xFAFAFA);

// Shades 300, 400 and 500 are the same colour, which is also the swatch's main colour.
std::map<int, QColor> brandShades() {
    return {{50, rgb(0x180833)},  {100, rgb(0x3C1480)}, {200, rgb(0x601FCC)}, {300, rgb(0x9352FF)},
            {400, rgb(0x9352FF)}, {500, rgb(0x9352FF)}, {600, rgb(0xBC93FF)}, {700, rgb(0xE4D4FF)},
            {800, rgb(0xF6F0FF)}, {900, rgb(0xFCFAFF)}};
}

// Turns a line height in the units of the size into the ratio that TextStyle stores: 20 for size
// 14 becomes about 1.43. The colour stays unset until withColor.
TextStyle regular(double size, double lineHeight) {
    return TextStyle{QString(), 400, size, lineHeight / size, std::nullopt};
}

ColorScheme lightScheme() {
    ColorScheme scheme;
    // Derived from the swatch, as the toolkit's light scheme does.
    scheme.primary = colorCustom().color();
    scheme.onPrimary = Qt::white;
    // Shade 200 is #601FCC. The number must exist in brandShades, since a missing shade gives an
    // invalid colour and no error. The scaffold background is a separate value, kCanvas.
    scheme.background = colorCustom().shade(200);
    // The theme's own overrides.
    scheme.error = kError;
    scheme.onError = kError;
    scheme.surface = Qt::white;
    scheme.onSurface = Qt::black;
    scheme.shadow = kShadow;
    scheme.secondary = kShadow;
    scheme.onSecondary = kSurfaceContainer;
    scheme.secondaryContainer = kSecondaryText;
    scheme.primaryContainer = kPrimaryContainer;
    scheme.onTertiary = kOnTertiary;
    scheme.outline = kSecondaryText;
    scheme.outlineVariant = kOutlineVariant;
    scheme.surfaceContainer = kSurfaceContainer;
    return scheme;
}

// Leaves labelStyle and hintStyle unset, so these fields follow the text theme; buildLargeTheme
// sets both.
InputDecorationTheme smallInputDecoration() {
    InputDecorationTheme input;
    input.radius = 8;
    input.gapPadding = 4;
    input.border = BorderSide{kFieldBorder, 1};
    input.enabledBorder = BorderSide{kFieldBorder, 1};
    input.disabledBorder = BorderSide{kFieldBorder, 1};
    // The line widens from 1 to 4 on focus, but a focused field in error keeps the error width of
    // 2.
    input.focusedBorder = BorderSide{kFocusedBorder, 4};
    input.errorBorder = BorderSide{kError, 2};
    input.focusedErrorBorder = BorderSide{kError, 2};
    input.contentPadding = QMargins(0, 8, 14, 8);
    input.labelFloats = false;
    input.hintFadeMs = 200;
    input.suffixIconColor = kPrimaryAction;
    // The literal 16.0 keeps the division in floating point; 16 / 12 in integers would give 1
    // instead of about 1.33.
    input.helperStyle = FigmaTextTheme::BodyRegularM().copyWith(12, 16.0 / 12, kHelperText);
    input.errorStyle = FigmaTextTheme::BodyRegularS().copyWith({}, 0.5, kError);
    return input;
}

TextTheme smallTextTheme() {
    TextTheme text;
    text.headlineMedium = FigmaTextTheme::HeadlineS().withColor(kMainText);
    // This role has size 12 here, smaller than bodyMedium at 14, although its name says headline.
    text.headlineSmall = FigmaTextTheme::BodySemiBoldL().copyWith(12, 16.0 / 12, kSecondaryText);
    text.titleLarge = FigmaTextTheme::TitleS().withColor(kMainText);
    text.titleMedium = FigmaTextTheme::BodyRegularM().withColor(kMainText);
    text.bodyLarge = regular(14, 20).withColor(kMainText);
    text.bodyMedium = regular(14, 20).withColor(kMainText);
    text.bodySmall = regular(12, 16).withColor(kSmallBodyText);
    text.labelLarge = FigmaTextTheme::LabelL().withColor(kMainText);
    text.labelMedium = FigmaTextTheme::LabelM().withColor(kMainText);
    text.labelSmall = FigmaTextTheme::LabelS().withColor(kMainText);
    return text;
}

// StateColor compares whole sets, so {selected, hovered} matches neither entry and gets the
// default, kSecondaryText, not the selected colour.
StateColor chipLabelColor() {
    return StateColor({{{}, kSecondaryText}, {{WidgetState::selected}, kSelectedChipText}},
                      kSecondaryText);
}

// A chip both selected and disabled needs its own entry, because neither single-state entry
// matches the pair. The four sets differ, so their order does not matter. A set not listed, such
// as {hovered}, gets kUnmatchedChipIcon.
StateColor chipIconColor() {
    return StateColor({{{}, kHint},
                       {{WidgetState::disabled}, kShadow},
                       {{WidgetState::selected}, kPrimaryAction},
                       {{WidgetState::selected, WidgetState::disabled}, kDisabled}},
                      kUnmatchedChipIcon);
}

// The designated initialisers must keep the order in which ChipTheme declares its fields.
// labelColor and iconColor cannot be left out, as StateColor has no default constructor.
// labelStyle carries no colour, since labelColor gives it by state.
ChipTheme smallChip() {
    return ChipTheme{.background = Qt::white,
                     .selectedBackground = kPrimaryContainer,
                     .shadow = Qt::transparent,
                     .selectedShadow = Qt::transparent,
                     .elevation = 0,
                     .pressElevation = 0,
                     .showCheckmark = false,
                     .padding = QMargins(18, 10, 18, 10),
                     .labelPadding = QMargins(4, 0, 4, 0),
                     .radius = 4,
                     .labelStyle = FigmaTextTheme::BodySemiBoldL(),
                     .labelColor = chipLabelColor(),
                     .iconSize = 65,
                     .iconColor = chipIconColor()};
}

// Text and hint fix their line height, while the label leaves it unset and sets only size and
// colour.
DropdownMenuTheme smallDropdownMenu() {
    DropdownMenuTheme menu;
    menu.textStyle = regular(14, 20).withColor(kMainText);
    menu.labelStyle = TextStyle{QString(), 400, 14, std::nullopt, kHint};
    menu.hintStyle = regular(12, 16).withColor(kHint);
    menu.hintFadeMs = 50;
    menu.labelFloats = false;
    menu.contentPadding = QMargins(14, 8, 14, 8);
    menu.suffixIconColor = kPrimaryAction;
    menu.menuBackground = Qt::white;
    menu.surfaceTint = Qt::white;
    return menu;
}

// Puts the parts together by value, so the finished theme does not refer back to the helpers'
// results.
ThemeData buildSmallTheme() {
    return ThemeData{
        .colorScheme = lightScheme(),
        .primarySwatch = colorCustom(),
        .primaryColor = kPrimaryAction,
        .primaryColorDark = kDarkPrimary,
        .disabledColor = kDisabled,
        .scaffoldBackground = kCanvas,
        .elevatedButton =
            ElevatedButtonTheme{.background = kPrimaryAction,
                                .foreground = Qt::white,
                                .text = TextStyle{QString(), 700, 18, std::nullopt, Qt::white},
                                .elevation = 4,
                                .padding = QMargins(24, 16, 24, 16),
                                .radius = 30},
        .checkbox = CheckboxTheme{.disabledFill = kFieldBorder,
                                  .selectedFill = kPrimaryAction,
                                  .fill = Qt::transparent,
                                  .radius = 4,
                                  .border = BorderSide{kFieldBorder, 2}},
        .inputDecoration = smallInputDecoration(),
        .textTheme = smallTextTheme(),
        .chip = smallChip(),
        .iconSize = 28,
        .dropdownMenu = smallDropdownMenu(),
    };
}

// Starts from a copy of the small theme, so the shared original stays unchanged. What is not
// assigned below is inherited, including the colour scheme, button, checkbox, labelLarge and
// labelSmall.
ThemeData buildLargeTheme() {
    ThemeData theme = smallTheme();
    theme.inputDecoration.labelStyle = regular(16, 24).withColor(kHint);
    theme.inputDecoration.hintStyle = regular(16, 24).withColor(kHint);

    // A reference, so that the assignments reach the theme being built; a plain TextTheme would be
    // a copy and they would be lost.
    TextTheme& text = theme.textTheme;
    text.headlineMedium = FigmaTextTheme::HeadlineM().withColor(kMainText);
    text.headlineSmall = FigmaTextTheme::BodySemiBoldM().withColor(kSecondaryText);
    text.titleLarge = FigmaTextTheme::TitleL().withColor(kMainText);
    text.titleMedium = FigmaTextTheme::BodyMediumL().withColor(kMainText);
    text.bodyLarge = regular(16, 24).withColor(kMainText);
    text.bodyMedium = regular(16, 24).withColor(kMainText);
    // Size 12 with line height 16, the same as in the small theme: this text does not grow.
    text.bodySmall = FigmaTextTheme::BodyRegularS().withColor(kSmallBodyText);
    // Takes the style that labelLarge already has, so both labels are 14 with line height 20 in
    // this theme.
    text.labelMedium = FigmaTextTheme::LabelL().withColor(kMainText);

    // Size 20 at ratio 1.6 gives a line height of 32, against 16 and 24 in the small theme.
    theme.chip.labelStyle = TextStyle{QString(), 500, 20, 1.6, std::nullopt};

    theme.dropdownMenu.textStyle = regular(16, 24).withColor(kMainText);
    theme.dropdownMenu.labelStyle = TextStyle{QString(), 400, 16, std::nullopt, kHint};
    // The hint stays at size 12 while the menu's text grows from 14 to 16.
    theme.dropdownMenu.hintStyle = FigmaTextTheme::BodyRegularS().withColor(kHint);
    return theme;
}

}  // namespace

// Equal in value to colorCustom but a separate object, so compare swatches by their colours and
// not by address.
const ColorSwatch& color() {
    static const ColorSwatch swatch(rgb(0x9352FF), brandShades());
    return swatch;
}

const ColorSwatch& colorCustom() {
    static const ColorSwatch swatch(rgb(0x9352FF), brandShades());
    return swatch;
}

// Built once, on the first call. Do not call it while another file's globals are being
// initialised: the colour constants above may not be set by then.
const ThemeData& smallTheme() {
    static const ThemeData theme = buildSmallTheme();
    return theme;
}

// The first call also builds the small theme; the small theme must never ask for this one in turn,
// or the two would wait on each other.
const ThemeData& largeTheme() {
    static const ThemeData theme = buildLargeTheme();
    return theme;
}

// Decides anew at each call and watches nothing, so a caller must ask again after the device is
// turned. The reference stays valid while the program runs.
const ThemeData& getAppTheme(const QWidget* context) {
    return DeviceManager::isTabletPortrait(context) ? largeTheme() : smallTheme();
}

}  // namespace tarnwell
