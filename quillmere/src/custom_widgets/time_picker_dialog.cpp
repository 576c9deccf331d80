/*
 * Lets the user pick a time on a clock dial or in number fields, two pages over one shared state.
 * That state is an hour from 0 to 23 and a minute, whatever clock is shown. Each input path writes
 * it and then calls refresh, which brings the header, the dial and the fields into line, so
 * switching pages loses nothing. The optional range disables values on the dial but not in the
 * fields, so confirm checks the final time again.
 */
#include "quillmere/src/custom_widgets/time_picker_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/clock_dial.h"
#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

namespace {

// These are indexes into the stacked widget, so the pages must be added in this order.
enum TimePickerPage { kDialPage = 0, kInputPage = 1 };

bool startsOnDial(TimePickerEntryMode mode) {
    return mode == TimePickerEntryMode::dial || mode == TimePickerEntryMode::dialOnly;
}

// In the other modes the switch button is hidden and the dialog stays on its first page.
bool offersSwitch(TimePickerEntryMode mode) {
    return mode == TimePickerEntryMode::dial || mode == TimePickerEntryMode::input;
}

QPushButton* segmentButton(QWidget* parent, int pixelSize) {
    auto* button = new QPushButton(parent);
    // A click on a checkable button toggles it by itself, so the click handlers set the checked
    // state again; a second click on AM leaves AM checked.
    button->setCheckable(true);
    button->setFlat(true);
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    button->setFont(font);
    return button;
}

QString twoDigits(int value) {
    // Pads with a zero on the left: 7 becomes 07.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimePickerDialog::TimePickerDialog(Settings settings, QWidget* parent)
    : PickerDialog(parent),
      settings_(std::move(settings)),
      pages_(new QStackedWidget(this)),
      dial_(new ClockDial()),
      hourButton_(segmentButton(this, 40)),
      minuteButton_(segmentButton(this, 40)),
      am_(segmentButton(this, 14)),
      pm_(segmentButton(this, 14)),
      hourInput_(new QSpinBox()),
      minuteInput_(new QSpinBox()),
      periodInput_(new QComboBox()),
      switch_(new QToolButton(this)) {
    setWindowTitle(QStringLiteral("Select time"));
    const bool twelveHours = !settings_.use24h;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 12);
    column->addWidget(new QLabel(QStringLiteral("Select time"), this));

    auto* header = new QHBoxLayout();
    header->addWidget(hourButton_);
    auto* colon = new QLabel(QStringLiteral(":"), this);
    QFont colonFont = colon->font();
    colonFont.setPixelSize(40);
    colon->setFont(colonFont);
    header->addWidget(colon);
    header->addWidget(minuteButton_);
    auto* period = new QVBoxLayout();
    am_->setText(QStringLiteral("AM"));
    pm_->setText(QStringLiteral("PM"));
    period->addWidget(am_);
    period->addWidget(pm_);
    am_->setVisible(twelveHours);
    pm_->setVisible(twelveHours);
    header->addLayout(period);
    header->addStretch(1);

    auto* dialPage = new QWidget();
    auto* dialColumn = new QVBoxLayout(dialPage);
    dialColumn->addLayout(header);
    dialColumn->addWidget(dial_, 1, Qt::AlignHCenter);
    pages_->addWidget(dialPage);

    auto* inputPage = new QWidget();
    auto* inputColumn = new QVBoxLayout(inputPage);
    inputColumn->addWidget(new QLabel(QStringLiteral("Enter time"), inputPage));
    auto* fields = new QHBoxLayout();
    // The 12-hour clock has no 0: midnight and noon are both entered as 12 and told apart by the
    // period.
    hourInput_->setRange(twelveHours ? 1 : 0, twelveHours ? 12 : 23);
    minuteInput_->setRange(0, 59);
    // Stepping past an end starts over at the other one. Nothing is carried: going from 59 to 0
    // minutes leaves the hour as it is.
    hourInput_->setWrapping(true);
    minuteInput_->setWrapping(true);
    minuteInput_->setDisplayIntegerBase(10);
    QFont fieldFont = hourInput_->font();
    fieldFont.setPixelSize(28);
    hourInput_->setFont(fieldFont);
    minuteInput_->setFont(fieldFont);
    hourInput_->setAccessibleName(QStringLiteral("Hour"));
    minuteInput_->setAccessibleName(QStringLiteral("Minute"));
    fields->addWidget(hourInput_);
    fields->addWidget(new QLabel(QStringLiteral(":"), inputPage));
    fields->addWidget(minuteInput_);
    // The order matters: readInputs and refresh take index 1 as PM.
    periodInput_->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    periodInput_->setVisible(twelveHours);
    fields->addWidget(periodInput_);
    fields->addStretch(1);
    inputColumn->addLayout(fields);
    inputColumn->addStretch(1);
    pages_->addWidget(inputPage);
    column->addWidget(pages_, 1);

    switch_->setAutoRaise(true);
    switch_->setFont(MaterialIcons::font(22));
    switch_->setVisible(offersSwitch(settings_.entryMode));
    addActionRow(column, switch_);

    // Asked with hours from 0 to 23 or with minutes, depending on the dial's current unit. Minutes
    // are tested together with the chosen hour, so which ones are enabled changes with it.
    dial_->setEnabledTest([this](int value) {
        if (!settings_.range) {
            return true;
        }
        if (dial_->unit() == ClockDial::Unit::hour) {
            return hourHasChoice(value);
        }
        return settings_.range->isSelectable(TimeOfDay(hour_, value));
    });
    connect(dial_, &ClockDial::chosen, this, [this](int value) { chooseOnDial(value); });
    connect(hourButton_, &QPushButton::clicked, this, [this] { showUnit(true); });
    connect(minuteButton_, &QPushButton::clicked, this, [this] { showUnit(false); });
    connect(am_, &QPushButton::clicked, this, [this] { setAfternoon(false); });
    connect(pm_, &QPushButton::clicked, this, [this] { setAfternoon(true); });
    connect(hourInput_, &QSpinBox::valueChanged, this, [this] { readInputs(); });
    connect(minuteInput_, &QSpinBox::valueChanged, this, [this] { readInputs(); });
    connect(periodInput_, &QComboBox::currentIndexChanged, this, [this] { readInputs(); });
    connect(switch_, &QToolButton::clicked, this, [this] { showDial(!showsDial()); });
    connect(okButton_, &QPushButton::clicked, this, [this] { confirm(); });

    // The time comes first so that the pages open on it; showUnit then puts the dial on hours and
    // refreshes once more.
    setTime(settings_.initialTime);
    showDial(startsOnDial(settings_.entryMode));
    showUnit(true);
    resize(340, 460);
}

TimeOfDay TimePickerDialog::selectedTime() const {
    return TimeOfDay(hour_, minute_);
}

bool TimePickerDialog::showsDial() const {
    return pages_->currentIndex() == kDialPage;
}

void TimePickerDialog::setTime(const TimeOfDay& time) {
    // Out-of-range parts are brought to the nearest valid value, so hour_ and minute_ stay valid
    // for the dial and the fields.
    hour_ = std::clamp(time.hour(), 0, 23);
    minute_ = std::clamp(time.minute(), 0, 59);
    refresh();
}

// An hour is open if any of its minutes touches the range, which must be set. With a minimum of
// 09:30 (570), hour 9 ends at 599 and stays open, while hour 8 ends at 539 and is closed. With a
// maximum of 17:00 (1020), hour 17 starts at 1020 and is open, but hour 18 is not.
bool TimePickerDialog::hourHasChoice(int hour) const {
    const int first = 60 * hour;
    const int last = first + 59;
    const TimeRange& range = *settings_.range;
    const bool afterMin = !range.minTime || last >= TimeRange::minutesOf(*range.minTime);
    const bool beforeMax = !range.maxTime || first <= TimeRange::minutesOf(*range.maxTime);
    return afterMin && beforeMax;
}

void TimePickerDialog::showDial(bool dial) {
    pages_->setCurrentIndex(dial ? kDialPage : kInputPage);
    switch_->setText(dial ? QStringLiteral("keyboard") : QStringLiteral("schedule"));
    switch_->setToolTip(dial ? QStringLiteral("Switch to text input")
                             : QStringLiteral("Switch to dial"));
}

void TimePickerDialog::chooseOnDial(int value) {
    if (dial_->unit() == ClockDial::Unit::hour) {
        // Choosing an hour keeps the old minute and moves on to the minutes. The pair may lie
        // outside the range for now; confirm tests it.
        hour_ = value;
        refresh();
        showUnit(false);
        return;
    }
    minute_ = value;
    refresh();
}

void TimePickerDialog::showUnit(bool hours) {
    // The unit must be set before refresh, which reads it to decide whether the dial gets the hour
    // or the minute.
    dial_->setUnit(hours ? ClockDial::Unit::hour : ClockDial::Unit::minute, settings_.use24h);
    hourButton_->setChecked(hours);
    minuteButton_->setChecked(!hours);
    refresh();
}

void TimePickerDialog::setAfternoon(bool afternoon) {
    // The remainder drops the old half of the day: 15 becomes 3 for AM, 3 becomes 15 for PM, and 0
    // becomes 12 for PM.
    hour_ = hour_ % 12 + (afternoon ? 12 : 0);
    refresh();
}

void TimePickerDialog::readInputs() {
    int hour = hourInput_->value();
    if (!settings_.use24h) {
        // 12 % 12 is 0, so 12 AM is read as hour 0 and 12 PM as hour 12.
        hour = hour % 12 + (periodInput_->currentIndex() == 1 ? 12 : 0);
    }
    hour_ = hour;
    minute_ = minuteInput_->value();
    refresh();
}

void TimePickerDialog::refresh() {
    const bool afternoon = hour_ >= 12;
    // On the 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
    const int shownHour = settings_.use24h ? hour_ : (hour_ % 12 == 0 ? 12 : hour_ % 12);
    hourButton_->setText(settings_.use24h ? twoDigits(shownHour) : QString::number(shownHour));
    minuteButton_->setText(twoDigits(minute_));
    am_->setChecked(!afternoon);
    pm_->setChecked(afternoon);
    dial_->setAfternoon(afternoon);
    dial_->setValue(dial_->unit() == ClockDial::Unit::hour ? hour_ : minute_);
    // Without the blockers, the first setValue would call readInputs while the other fields still
    // hold old values. Going from 9:15 AM to 14:40, setting the hour field to 2 would read back
    // 2:15 AM and overwrite the new time. They last until the function returns.
    const QSignalBlocker quietHour(hourInput_);
    const QSignalBlocker quietMinute(minuteInput_);
    const QSignalBlocker quietPeriod(periodInput_);
    hourInput_->setValue(shownHour);
    minuteInput_->setValue(minute_);
    periodInput_->setCurrentIndex(afternoon ? 1 : 0);
}

void TimePickerDialog::confirm() {
    // A refused time leaves the dialog open with the choice intact, so the user can correct it;
    // the callback is optional.
    if (settings_.range && !settings_.range->isSelectable(selectedTime())) {
        if (settings_.onFailValidation) {
            settings_.onFailValidation();
        }
        return;
    }
    accept();
}

}  // namespace quillmere
