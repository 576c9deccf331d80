/*
 * Draws the frame around an input as a column of label, box, error line and help line, built once
 * and afterwards only refilled. Setting a decoration stores it, pads the box, rebuilds the box's
 * style sheet and then shows or hides the three text lines. The style sheet is worked out from the
 * stored decoration and the focus flag together, so a change of either shows once a decoration is
 * set again. Input and suffix sit in two slots that share the box's row.
 */
#include "quillmere/src/custom_widgets/input_decorator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

const QMargins kDefaultContentPadding(12, 8, 8, 8);

// Lines start hidden, so an input without a decoration shows no empty rows. Plain text format
// keeps markup in a label or error from being interpreted.
QLabel* makeDecoratorLine(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

void showDecoratorLine(QLabel& line, const std::optional<QString>& text, const TextStyle& style,
                       const QColor& color) {
    line.setVisible(text.has_value() && !text->isEmpty());
    // Asks about visibility relative to the parent, because isVisible() would still be false for a
    // line whose window has not been shown yet, and its text would then be skipped.
    if (!line.isVisibleTo(line.parentWidget())) {
        return;
    }
    if (line.text() != *text) {
        line.setText(*text);
    }
    line.setFont(style.toFont(line.font()));
    QPalette palette = line.palette();
    // A colour set in the style wins over the theme colour passed in.
    palette.setColor(QPalette::WindowText, style.color.value_or(color));
    line.setPalette(palette);
}

}  // namespace

InputDecorator::InputDecorator(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    label_ = makeDecoratorLine(this);
    column->addWidget(label_);
    box_ = new QFrame(this);
    box_->setObjectName(QStringLiteral("inputBox"));
    boxRow_ = new QHBoxLayout(box_);
    boxRow_->setSpacing(4);
    // The slots are optionals because they need the row, which exists only from here on.
    input_.emplace(boxRow_, 0, 1);
    suffix_.emplace(boxRow_, -1, 0);
    column->addWidget(box_);
    error_ = makeDecoratorLine(this);
    column->addWidget(error_);
    helper_ = makeDecoratorLine(this);
    column->addWidget(helper_);
}

void InputDecorator::setInput(QWidget* input) {
    input_->set(input);
}

void InputDecorator::setSuffix(QWidget* suffix) {
    // The suffix decides itself whether it shows.
    const bool shown = suffix && !suffix->isHidden();
    // Moving a widget to another parent hides it in Qt, so the suffix's own state is read before
    // this call and put back after it.
    suffix_->set(suffix);
    if (suffix) {
        suffix->setVisible(shown);
    }
}

void InputDecorator::setDecoration(const InputDecoration& decoration, const EngineTheme& theme) {
    // Must come before boxStyleSheet, which reads the stored decoration and not the argument.
    decoration_ = decoration;
    boxRow_->setContentsMargins(decoration.contentPadding.value_or(kDefaultContentPadding));
    box_->setStyleSheet(boxStyleSheet(theme));
    const TextStyle labelStyle = decoration.labelStyle.value_or(theme.textTheme.bodyMedium);
    // A label that never floats stands inside the box as the input's placeholder, so it is not
    // drawn above the box as well.
    const std::optional<QString> labelAbove =
        decoration.labelNeverFloats ? std::nullopt : decoration.labelText;
    showDecoratorLine(*label_, labelAbove, labelStyle, theme.colorScheme.onSurface);
    showDecoratorLine(*error_, decoration.errorText, theme.textTheme.bodySmall,
                      theme.colorScheme.error);
    const bool hasError = decoration.errorText && !decoration.errorText->isEmpty();
    showDecoratorLine(*helper_, hasError ? std::nullopt : decoration.helperText, theme.helperStyle,
                      theme.colorScheme.hint);
}

QString InputDecorator::boxStyleSheet(const EngineTheme& theme) const {
    const bool hasError = decoration_.errorText && !decoration_.errorText->isEmpty();
    // An error outranks focus for the colour, while the width follows focus alone: a focused input
    // with an error gets a border 2 wide in the error colour.
    const QColor line = hasError   ? theme.colorScheme.error
                        : focused_ ? theme.colorScheme.primary
                                   : theme.colorScheme.divider;
    const int width = focused_ ? 2 : 1;
    const QColor fill = decoration_.filled
                            ? decoration_.fillColor.value_or(theme.colorScheme.surface)
                            : QColor(Qt::transparent);
    QString border;
    switch (decoration_.border) {
        case InputDecoration::Border::outline:
            // Each arg() fills the lowest marker left, so the colour goes to %1 and the width to
            // %2 although %2 stands first in the text.
            border = QStringLiteral("border: %2px solid %1; border-radius: 4px;")
                         .arg(line.name(QColor::HexArgb))
                         .arg(width);
            break;
        case InputDecoration::Border::underline:
            border = QStringLiteral("border: none; border-bottom: %2px solid %1;")
                         .arg(line.name(QColor::HexArgb))
                         .arg(width);
            break;
        case InputDecoration::Border::none:
            border = QStringLiteral("border: none;");
            break;
    }
    // The box's fill shows through the input, enabled or not.
    return QStringLiteral(
               "#inputBox { background: %1; %2 } #inputBox QLineEdit, #inputBox "
               "QPlainTextEdit { background: transparent; }")
        .arg(fill.name(QColor::HexArgb), border);
}

}  // namespace quillmere
