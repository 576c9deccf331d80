#include "theme_style_sheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "text_role.h"

namespace tarnwell {

namespace {

QString hex(const QColor& colour) {
    return colour.alpha() == 0 ? QStringLiteral("transparent") : colour.name(QColor::HexRgb);
}

QString pixels(double value) {
    return QString::number(qRound(value)) + QStringLiteral("px");
}

QString border(const BorderSide& side) {
    return side.width <= 0 ? QStringLiteral("none")
                           : pixels(side.width) + QStringLiteral(" solid ") + hex(side.color);
}

QString textRoleRules(const TextTheme& text) {
    QString rules;
    for (TextRole role : kTextRoles) {
        rules += QStringLiteral("*[%1=\"%2\"] { %3 }\n")
                     .arg(QLatin1String(kTextRoleProperty), textRoleName(role),
                          ThemeStyleSheet::declarations(textStyleOf(text, role)));
    }
    return rules;
}

QString elevatedButtonRules(const ElevatedButtonTheme& button, const QColor& disabled) {
    const QString base =
        QStringLiteral(
            "QPushButton[buttonRole=\"elevated\"] { background-color: %1; "
            "border: none; border-radius: %2; padding: %3 %4; %5 }\n")
            .arg(hex(button.background), pixels(button.radius), pixels(button.padding.top()),
                 pixels(button.padding.left()), ThemeStyleSheet::declarations(button.text));
    return base
           + QStringLiteral(
                 "QPushButton[buttonRole=\"elevated\"]:disabled { background-color: "
                 "%1; }\n")
                 .arg(hex(disabled));
}

QString checkboxRules(const CheckboxTheme& checkbox) {
    return QStringLiteral(
               "QCheckBox::indicator { border: %1; border-radius: %2; background-color: %3; }\n"
               "QCheckBox::indicator:checked { background-color: %4; }\n"
               "QCheckBox::indicator:disabled { background-color: %5; }\n")
        .arg(border(checkbox.border), pixels(checkbox.radius), hex(checkbox.fill),
             hex(checkbox.selectedFill), hex(checkbox.disabledFill));
}

QString inputRules(const InputDecorationTheme& input, const TextStyle& text) {
    const QMargins& padding = input.contentPadding;
    return QStringLiteral(
               "QLineEdit { border: %1; border-radius: %2; padding: %3 %4 %5 %6; %7 }\n"
               "QLineEdit:disabled { border: %8; }\n"
               "QLineEdit:focus { border: %9; }\n"
               "QLineEdit[error=\"true\"] { border: %10; }\n")
        .arg(border(input.enabledBorder), pixels(input.radius), pixels(padding.top()),
             pixels(padding.right()), pixels(padding.bottom()), pixels(padding.left()),
             ThemeStyleSheet::declarations(text), border(input.disabledBorder),
             border(input.focusedBorder))
        .arg(border(input.errorBorder));
}

QString dropdownRules(const DropdownMenuTheme& menu, const BorderSide& outline, double radius) {
    const QMargins& padding = menu.contentPadding;
    return QStringLiteral(
               "QComboBox { border: %1; border-radius: %2; padding: %3 %4; %5 }\n"
               "QComboBox QAbstractItemView { background-color: %6; }\n")
        .arg(border(outline), pixels(radius), pixels(padding.top()), pixels(padding.left()),
             ThemeStyleSheet::declarations(menu.textStyle), hex(menu.menuBackground));
}

// The button colour is the light surface, on which the style's own handles vanish: scroll bars
// get a dark handle on a grey track, sliders a primary track and handle.
QString scrollBarRules(const ColorScheme& scheme) {
    return QStringLiteral(
               "QScrollBar:vertical { background: %1; width: 12px; margin: 0; border: none; }\n"
               "QScrollBar:horizontal { background: %1; height: 12px; margin: 0; border: none; }\n"
               "QScrollBar::handle { background: %2; border-radius: 4px; margin: 2px; }\n"
               "QScrollBar::handle:vertical { min-height: 32px; }\n"
               "QScrollBar::handle:horizontal { min-width: 32px; }\n"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; "
               "background: none; }\n"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n")
        .arg(hex(scheme.surfaceContainer), hex(scheme.outline));
}

QString sliderRules(const QColor& primary, const QColor& track, const QColor& disabled) {
    return QStringLiteral(
               "QSlider:horizontal { min-height: 24px; }\n"
               "QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }\n"
               "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }\n"
               "QSlider::handle:horizontal { background: %2; width: 20px; margin: -8px 0; "
               "border-radius: 10px; }\n"
               "QSlider::handle:horizontal:disabled, QSlider::sub-page:horizontal:disabled { "
               "background: %3; }\n")
        .arg(hex(track), hex(primary), hex(disabled));
}

}  // namespace

QString ThemeStyleSheet::declarations(const TextStyle& style) {
    QString result;
    if (!style.family.isEmpty()) {
        result += QStringLiteral("font-family: \"%1\"; ").arg(style.family);
    }
    result += QStringLiteral("font-weight: %1; font-size: %2;")
                  .arg(QString::number(style.weight), pixels(style.size));
    if (style.color) {
        result += QStringLiteral(" color: %1;").arg(hex(*style.color));
    }
    return result;
}

QPalette ThemeStyleSheet::palette(const ThemeData& theme) {
    const ColorScheme& scheme = theme.colorScheme;
    const QColor text = *theme.textTheme.bodyMedium.color;
    QPalette palette;
    palette.setColor(QPalette::Window, theme.scaffoldBackground);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, scheme.surface);
    palette.setColor(QPalette::AlternateBase, scheme.surfaceContainer);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, *theme.dropdownMenu.hintStyle.color);
    // Only the elevated buttons fill themselves with the primary colour, through their rule.
    // Text and icon buttons, and labels inside buttons, draw the button text on the light
    // ground they stand on, and so do the selected segments of the pickers on the button
    // colour.
    palette.setColor(QPalette::Button, scheme.surface);
    palette.setColor(QPalette::ButtonText, theme.primaryColor);
    palette.setColor(QPalette::Highlight, theme.primaryColor);
    palette.setColor(QPalette::HighlightedText, scheme.onPrimary);
    palette.setColor(QPalette::Link, theme.primaryColor);
    palette.setColor(QPalette::ToolTipBase, scheme.surface);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, theme.disabledColor);
    palette.setColor(QPalette::Disabled, QPalette::Text, theme.disabledColor);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, theme.disabledColor);
    return palette;
}

QString ThemeStyleSheet::styleSheet(const ThemeData& theme) {
    return textRoleRules(theme.textTheme)
           + elevatedButtonRules(theme.elevatedButton, theme.disabledColor)
           + checkboxRules(theme.checkbox)
           + inputRules(theme.inputDecoration, theme.textTheme.bodyMedium)
           + dropdownRules(theme.dropdownMenu, theme.inputDecoration.enabledBorder,
                           theme.inputDecoration.radius)
           + scrollBarRules(theme.colorScheme)
           + sliderRules(theme.primaryColor, theme.colorScheme.surfaceContainer,
                         theme.disabledColor);
}

void ThemeStyleSheet::apply(QWidget* root, const ThemeData& theme) {
    // A view moved to another parent, or under a changed style sheet, is polished again. Without
    // propagation that puts back the palette it had when first polished, and the colours it set
    // on itself since (a section's white title, a caption's purple) are lost.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    root->setStyleSheet(styleSheet(theme));
    // Below a view with a style sheet, views take the application's palette and font, not their
    // parent's: the root view is the application's only view, so the theme sets them there.
    QApplication::setPalette(palette(theme));
    QApplication::setFont(theme.textTheme.bodyMedium.toFont(QApplication::font()));
}

}  // namespace tarnwell
