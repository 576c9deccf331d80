/*
 * Keeps one number in step between a text box and a slider. A slider move or a submitted text
 * updates the value, and both end in setControllerValue, which writes the box and reports the
 * change. Conversions between value and slider position go through the step count, which depends
 * on the bounds and divisions in the current settings. Programmatic slider changes are made with
 * its signals blocked, so they do not come back as moves of the user's.
 */
#include "quillmere/src/custom_widgets/input_slider.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <limits>

#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/absolute_slider_style.h"
#include "quillmere/src/functions/number_reading.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

namespace {

// Spacing the box's text gets around it, and what the line edit's own frame and margins take.
constexpr int kSliderBoxExtraWidth = 8;
constexpr int kSliderBoxExtraHeight = 4;
constexpr int kSliderBoxFrame = 2 * 2 + 2 * 2;

}  // namespace

InputSlider::InputSlider(Settings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), value_(settings_.initialValue) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("sliderNumberBox"));
    box_->setAlignment(Qt::AlignCenter);
    box_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Every part of the pattern is optional, so an empty text or a lone "-" is acceptable too and
    // editingFinished still arrives for it; onSubmitted then has to cope with it.
    box_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"([-+]?[0-9]*\.?[0-9]*)")), box_));
    box_->installEventFilter(this);
    row->addWidget(box_, 0, Qt::AlignVCenter);

    slider_ = new QSlider(Qt::Horizontal, this);
    auto* style = new AbsoluteSliderStyle(QStyleFactory::create(QApplication::style()->name()));
    // QWidget::setStyle does not take ownership, so the style is made a child of the slider to be
    // deleted with it.
    style->setParent(slider_);
    slider_->setStyle(style);
    // The slider takes focus when dragged, unless the box holds it.
    slider_->setFocusPolicy(Qt::TabFocus);
    row->addWidget(slider_, 1);

    // Runs before reconfigure has clamped the decimal places, which is why it clamps them itself.
    calculateTextFieldSize();
    reconfigure(settings_);
    // setText clears the modified flag, so leaving the untouched box later submits nothing. The
    // signals are connected after this point, so building the control reports no change.
    box_->setText(formatValue(value_, settings_.decimalPlaces));
    connect(slider_, &QSlider::valueChanged, this, &InputSlider::onSliderMoved);
    connect(slider_, &QSlider::sliderPressed, this, [this] {
        if (!box_->hasFocus()) {
            slider_->setFocus(Qt::MouseFocusReason);
        }
    });
    connect(box_, &QLineEdit::editingFinished, this, &InputSlider::onSubmitted);
    connect(qApp, &QApplication::focusChanged, this, &InputSlider::handleInnerFocusChange);
}

InputSlider::~InputSlider() {
    // The box and slider go after this part of the object: their focus changes are not ours.
    disconnect(qApp, nullptr, this, nullptr);
}

void InputSlider::reconfigure(Settings settings) {
    settings_ = std::move(settings);
    settings_.decimalPlaces = std::clamp(settings_.decimalPlaces, 0, 10);
    applyRange();
    styleBox();
}

int InputSlider::sliderSteps() const {
    // Written as a negation so that a NaN bound also gives 0 steps, as an empty or reversed range
    // does.
    if (!(settings_.max > settings_.min)) {
        return 0;
    }
    if (settings_.divisions && *settings_.divisions > 0) {
        // Whole-number steps cannot go finer than the slider's integer range allows.
        return int(std::min<qint64>(*settings_.divisions, std::numeric_limits<int>::max()));
    }
    return kContinuousSteps;
}

QString InputSlider::formatValue(double value, int decimalPlaces) {
    QString text = QString::number(value, 'f', decimalPlaces);
    // A value that rounds to zero shows without a minus sign.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0) {
        text.remove(0, 1);
    }
    return text;
}

bool InputSlider::eventFilter(QObject* watched, QEvent* event) {
    // Selects on release, since the press itself places the cursor and would drop a selection made
    // earlier. The event still goes on to the box.
    if (watched == box_ && event->type() == QEvent::MouseButtonRelease && box_->isEnabled()) {
        box_->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void InputSlider::onSliderMoved(int position) {
    value_ = valueAt(position);
    update();
    setControllerValue(value_);
}

void InputSlider::onSubmitted() {
    // Leaving the box without typing changes nothing.
    if (!box_->isModified()) {
        return;
    }
    // editingFinished comes on Enter and again when focus leaves. The flag is cleared here because
    // setControllerValue skips setText when the text already matches.
    box_->setModified(false);
    const std::optional<double> typed = NumberReading::readReal(box_->text());
    // Text that does not parse, or is not finite, falls back to the current value, whose text then
    // replaces it in the box.
    const double parsed = typed && std::isfinite(*typed) ? *typed : value_;
    value_ = clampToRange(parsed);
    {
        // Without the blocker the slider would round a typed value to its step. With bounds 0 and
        // 10 and 5 divisions, a typed 3 sits at position 2, and onSliderMoved would turn it into
        // 4.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(positionOf(value_));
    }
    setControllerValue(value_);
}

void InputSlider::setControllerValue(double value) {
    const double clamped = clampToRange(value);
    const QString text = formatValue(clamped, settings_.decimalPlaces);
    if (box_->text() != text) {
        box_->setText(text);
    }
    if (settings_.onChanged) {
        // Reports the clamped number, not the rounded text: with two decimal places 0.12345 shows
        // as 0.12 and is reported as 0.12345.
        settings_.onChanged(clamped);
    }
}

void InputSlider::calculateTextFieldSize() {
    QString sample = Value(settings_.max).toText() + QLatin1Char('.');
    // Nines stand in for the decimals: two places add ".99" to the maximum's text before it is
    // measured.
    sample += QString(std::clamp(settings_.decimalPlaces, 0, 10), QLatin1Char('9'));
    const QSizeF text = TextStyleManager::calculateTextSize(sample, settings_.textStyle);
    box_->setFont(settings_.textStyle.toFont(box_->font()));
    box_->setFixedSize(qCeil(text.width()) + kSliderBoxExtraWidth + kSliderBoxFrame,
                       qCeil(text.height()) + kSliderBoxExtraHeight + kSliderBoxFrame);
}

void InputSlider::handleInnerFocusChange() {
    // The signal fires for focus changes in the whole application. Moving between box and slider
    // leaves this true, so the pair reports as a single control.
    const bool focused = box_->hasFocus() || slider_->hasFocus();
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    if (settings_.onFocusChanged) {
        settings_.onFocusChanged(focused);
    }
}

void InputSlider::applyRange() {
    // A slider emits a new value when its range changes: that is no move of the user's.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, sliderSteps());
    // A tenth of the range, but at least 1: 5 divisions would otherwise give 0.
    slider_->setPageStep(std::max(1, sliderSteps() / 10));
    slider_->setValue(positionOf(value_));
}

double InputSlider::clampToRange(double value) const {
    // std::clamp needs its upper bound not below the lower one; a maximum under the minimum
    // collapses the range to the minimum.
    return std::clamp(value, settings_.min, std::max(settings_.min, settings_.max));
}

double InputSlider::valueAt(int position) const {
    const int steps = sliderSteps();
    if (steps == 0) {
        return settings_.min;
    }
    // Returns the maximum itself, so the end of the slider carries no rounding error.
    if (position >= steps) {
        return settings_.max;
    }
    return settings_.min + (settings_.max - settings_.min) * position / steps;
}

int InputSlider::positionOf(double value) const {
    const int steps = sliderSteps();
    if (steps == 0 || !std::isfinite(value)) {
        return 0;
    }
    const double share = (clampToRange(value) - settings_.min) / (settings_.max - settings_.min);
    // With bounds -10 and 10 and 4 divisions, 4 has the share 0.7, which gives 2.8 and so position
    // 3; valueAt(3) is 5.
    return int(std::clamp(std::round(share * steps), 0.0, double(steps)));
}

void InputSlider::styleBox() {
    // Border and padding add up to 2 in both states, so the text does not shift when the box gains
    // focus.
    const QString look = QStringLiteral(
                             "QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 1px;"
                             " background: transparent; }"
                             "QLineEdit:focus { border: 2px solid %2; padding: 0px; }")
                             .arg(settings_.outlineColor.name(QColor::HexArgb),
                                  settings_.focusColor.name(QColor::HexArgb));
    if (box_->styleSheet() != look) {
        box_->setStyleSheet(look);
    }
    QPalette palette = slider_->palette();
    palette.setColor(QPalette::Highlight, settings_.focusColor);
    slider_->setPalette(palette);
}

}  // namespace quillmere
