/*
 * Shows a picked value's text, or a hint while there is none, in a decorated box with an icon and
 * an optional trailing widget, and runs the onPressed action on a click or Space. configure stores
 * the inputs and the context, and build derives the whole look from them. A change of focus runs
 * build again, which does nothing until the first configure has given a context. isPressable
 * decides the colours, the cursor and whether a press acts.
 */
#include "quillmere/src/custom_widgets/picker_input_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/svg_icon.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

namespace {

const QColor kTextColor(0x0A, 0x18, 0x39);

// The time and date icons are glyphs of the icon font, while the one for both is an SVG symbol;
// iconPixmap tells them apart by name.
QString iconFor(DateTimeFieldPickerMode mode) {
    switch (mode) {
        case DateTimeFieldPickerMode::time:
            return MaterialIcons::kSchedule;
        case DateTimeFieldPickerMode::date:
            return MaterialIcons::kCalendarMonth;
        case DateTimeFieldPickerMode::dateAndTime:
            break;
    }
    return IconNames::dateAndTime;
}

// The glyph of the icon font, or the engine's SVG symbol, in one colour.
QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal ratio) {
    // The pixmap is sized in device pixels but painted in logical ones: size 24 at ratio 2 gives
    // 48 by 48 pixels, while the area below stays 24 by 24.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, size, size);
    if (name == IconNames::dateAndTime) {
        SvgIcon(name, size).paint(painter, area);
        // SourceIn keeps the coverage of what is already painted and replaces its colour, so the
        // fill tints only the symbol. This relies on the pixmap having been cleared to transparent
        // first.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(area, color);
    } else {
        painter.setFont(MaterialIcons::font(size));
        painter.setPen(color);
        painter.drawText(area, Qt::AlignCenter, name);
    }
    return pixmap;
}

}  // namespace

PickerInputBox::PickerInputBox(QWidget* parent)
    : QWidget(parent),
      decorator_(new InputDecorator(this)),
      text_(new QLabel()),
      suffix_(new QWidget(decorator_)),
      suffixRow_(new QHBoxLayout(suffix_)),
      icon_(new QLabel(suffix_)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(decorator_);
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse events pass the label by, so a click on the text counts as a click on the box; the
    // icon is treated the same way.
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    suffixRow_->setContentsMargins(0, 0, 0, 0);
    suffixRow_->setSpacing(0);
    suffixRow_->addWidget(icon_);
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    decorator_->setInput(text_);
    decorator_->setSuffix(suffix_);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PickerInputBox::configure(Inputs inputs, const ElementContext& context) {
    inputs_ = std::move(inputs);
    context_ = context;
    build();
}

// The box owns the trailing widget: a new one deletes the old, and null just removes it. The early
// return is needed because passing the same widget again would otherwise delete the one to be
// kept.
void PickerInputBox::setTrailing(QWidget* trailing) {
    if (trailing == trailing_) {
        return;
    }
    delete trailing_;
    trailing_ = trailing;
    if (trailing_) {
        suffixRow_->addWidget(trailing_);
    }
}

void PickerInputBox::build() {
    if (!context_) {
        return;
    }
    const EngineTheme& theme = context_->theme();
    const bool enabled = isPressable();
    const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(*context_);
    iconColor_ = enabled ? theme.colorScheme.hint : theme.colorScheme.disabled;
    const double size = IconManager::getFormFieldIconSize(*context_);

    InputDecoration shown;
    // With a decoration the icon follows the mode and shows only while the field is empty. Without
    // one it is the calendar, shown whatever the mode and the value.
    if (inputs_.decoration) {
        shown = *inputs_.decoration;
        iconName_ = iconFor(inputs_.mode);
        icon_->setContentsMargins(tabletPortrait ? QMargins(12, 12, 16, 12)
                                                 : QMargins(8, 8, 12, 8));
        showIcon(inputs_.isEmpty, size);
    } else {
        iconName_ = MaterialIcons::kCalendarMonth;
        icon_->setContentsMargins(8, 8, 8, 8);
        showIcon(true, size);
    }
    shown.filled = true;
    const QColor shadow = theme.colorScheme.shadow;
    // A box that cannot be pressed is filled with the theme's shadow colour, or with black when
    // the theme has no valid one.
    shown.fillColor =
        enabled ? QColor(Qt::transparent) : (shadow.isValid() ? shadow : QColor(Qt::black));

    const TextStyle style =
        TextStyleManager::getTextStyle(*context_, FormEngineTextTheme::BodyRegularL(),
                                       FormEngineTextTheme::BodyRegularXXL(), kTextColor);
    text_->setFont(style.toFont(text_->font()));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    text_->setPalette(palette);
    // While empty the hint stands in the box, as in a text field.
    const std::optional<QString> hint = shown.hintText ? shown.hintText : shown.labelText;
    if (inputs_.text) {
        text_->setText(*inputs_.text);
    } else {
        text_->setText(hint.value_or(QString()));
        // Replaces the text colour set above, which is meant for a value: the hint takes its own
        // style's colour if it has one, else the theme's.
        palette.setColor(QPalette::WindowText, shown.hintStyle && shown.hintStyle->color
                                                   ? *shown.hintStyle->color
                                                   : theme.colorScheme.hint);
        text_->setPalette(palette);
    }
    // Keeps the text line at least as tall as the icon, also when the icon is hidden or the text
    // is empty.
    text_->setMinimumHeight(qRound(size));
    decorator_->setFocused(focused_);
    decorator_->setDecoration(shown, theme);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PickerInputBox::showIcon(bool shown, double size) {
    icon_->setVisible(shown);
    if (!shown) {
        return;
    }
    const int pixels = qRound(size);
    // Drawn at the screen's pixel ratio, and only for a visible icon; a hidden one keeps its old
    // pixmap until it is shown again.
    icon_->setPixmap(iconPixmap(iconName_, pixels, iconColor_, devicePixelRatioF()));
}

void PickerInputBox::mouseReleaseEvent(QMouseEvent* event) {
    // A button released outside the box does not count, so a press can be called off by dragging
    // away.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())
        || !isPressable()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The action is copied because it may lead to configure, which replaces inputs_ and would
    // destroy the function while it runs.
    const std::function<void()> action = inputs_.onPressed;
    action();
}

void PickerInputBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Space is taken even when the box cannot be pressed, so it does not go on to the parent.
    // Other keys, Enter among them, go to the base class.
    event->accept();
    if (isPressable()) {
        const std::function<void()> action = inputs_.onPressed;
        action();
    }
}

void PickerInputBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    setFocusedLook(true);
}

void PickerInputBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    setFocusedLook(false);
}

void PickerInputBox::setFocusedLook(bool focused) {
    // build redoes styles, icon and decoration, so it runs only when the focus really changed.
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    build();
}

}  // namespace quillmere
