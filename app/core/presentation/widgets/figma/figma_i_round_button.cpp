/*
 * Dresses a push button with a style sheet generated from its options: font, padding, colours and
 * corner radius. The radius depends on the height, so both the constructor and each resize call
 * restyle. cornerRadius_ holds the radius of the sheet in use, and a new sheet is set only when
 * that radius changes.
 */
#include "figma_i_round_button.h"

#include <QResizeEvent>

#include "core/presentation/theme/theme_style_sheet.h"

namespace tarnwell {

namespace {

QString cssColour(const QColor& value) {
    // HexArgb puts the alpha first, the order Qt style sheets read: opaque red becomes #ffff0000.
    return value.alpha() == 0 ? QStringLiteral("transparent") : value.name(QColor::HexArgb);
}

// A colour that is not set adds no declaration, so a rule from the application's theme can still
// apply.
QString colourRules(const std::optional<QColor>& background,
                    const std::optional<QColor>& foreground) {
    QString rules;
    if (background) {
        rules += QStringLiteral(" background-color: %1;").arg(cssColour(*background));
    }
    if (foreground) {
        rules += QStringLiteral(" color: %1;").arg(cssColour(*foreground));
    }
    return rules;
}

}  // namespace

FigmaIRoundButton::FigmaIRoundButton(QWidget* context, const QString& text,
                                     std::function<void()> onPressed,
                                     FigmaRoundButtonOptions options, double actualFontSize)
    : QPushButton(text, context), options_(std::move(options)), actualFontSize_(actualFontSize) {
    setProperty("buttonRole", QStringLiteral("elevated"));
    setCursor(Qt::PointingHandCursor);
    if (!options_.icon.isNull()) {
        setIcon(options_.icon);
        setIconSize(QSize(int(actualFontSize_), int(actualFontSize_)));
    }
    // Tested before the handler is moved into the lambda below, since a moved-from function may be
    // empty. A button without a handler is disabled.
    setEnabled(bool(onPressed));
    restyle();
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) {
            onPressed();
        }
    });
}

void FigmaIRoundButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    restyle();
}

QString FigmaIRoundButton::styleSheetFor(int radius) const {
    QString label = QStringLiteral("font-size: %1px;").arg(QString::number(actualFontSize_));
    if (options_.fontWeight) {
        label += QStringLiteral(" font-weight: %1;").arg(int(*options_.fontWeight));
    }
    // Added last, so where the label style names the same property it wins over the size and
    // weight above.
    if (options_.labelStyle) {
        label += QLatin1Char(' ') + ThemeStyleSheet::declarations(*options_.labelStyle);
    }
    // The single arg call with many values fills the markers in one pass, so a percent sign inside
    // a value is not taken for a marker.
    return QStringLiteral(
               "QPushButton { %1 padding: %2px %3px; border-radius: %4px;%5 }\n"
               "QPushButton:disabled {%6 }")
        .arg(label, QString::number(getVerticalPaddingSize()),
             QString::number(getHorizontalPaddingSize()), QString::number(radius),
             colourRules(options_.backgroundColor, options_.foregroundColor),
             colourRules(options_.disabledBackGroundColor, options_.disabledForeGroundColor));
}

void FigmaIRoundButton::restyle() {
    // The theme's radius of 30, but never more than half the height: a larger one would leave
    // the corners square.
    const int radius = qMin(30, height() / 2);
    // A height of 40 gives 20, and from 60 up the radius stays at 30. Returning early also keeps a
    // resize caused by a new sheet from setting the same sheet again.
    if (radius == cornerRadius_) {
        return;
    }
    cornerRadius_ = radius;
    setStyleSheet(styleSheetFor(radius));
}

}  // namespace tarnwell
