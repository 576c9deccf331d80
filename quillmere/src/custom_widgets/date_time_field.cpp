/*
 * Runs the picking sequence behind a date-time box and reports its outcome through a callback.
 * configure() stores the settings and hands the box its text and press action; a press starts the
 * coroutine selectDate(), which works out a starting moment, awaits the date dialog, the time
 * dialog or both by mode, and passes the combined moment to onDateSelected. The new moment is not
 * stored here, so the box goes on showing settings_.selectedDate until the next configure(). The
 * shared alive_ flag lets the destructor reach a sequence that is still waiting.
 */
#include "quillmere/src/custom_widgets/date_time_field.h"

#include <QVBoxLayout>

#include "quillmere/src/core/date_pattern_format.h"
#include "quillmere/src/custom_widgets/date_picker_dialog.h"
#include "quillmere/src/custom_widgets/picker_input_box.h"
#include "quillmere/src/custom_widgets/time_picker_dialog.h"

namespace quillmere {

namespace {

QDate dayOf(const DateTime& moment) {
    return QDate(moment.year(), moment.month(), moment.day());
}

bool picksDate(DateTimeFieldPickerMode mode) {
    return mode != DateTimeFieldPickerMode::time;
}

bool picksTime(DateTimeFieldPickerMode mode) {
    return mode != DateTimeFieldPickerMode::date;
}

}  // namespace

DateTimeField::DateTimeField(QWidget* parent) : QWidget(parent), box_(new PickerInputBox(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box_);
    setFocusProxy(box_);
}

DateTimeField::~DateTimeField() {
    *alive_ = false;
}

void DateTimeField::configure(Settings settings, const ElementContext& context) {
    settings_ = std::move(settings);
    std::function<void()> action;
    // A disabled field leaves the action empty, so the box gets no press handler.
    if (settings_.enabled) {
        action = [this] {
            press();
        };
    }
    box_->configure({.text = shownText(),
                     .mode = settings_.mode,
                     .decoration = settings_.decoration,
                     .onPressed = std::move(action),
                     .isEmpty = !settings_.selectedDate},
                    context);
}

std::optional<QString> DateTimeField::shownText() const {
    if (!settings_.selectedDate) {
        return std::nullopt;
    }
    return DatePatternFormat(settings_.dateFormat).format(*settings_.selectedDate);
}

DateTime DateTimeField::initialMoment(const Settings& settings, const DateTime& now) {
    const DateTime moment = settings.selectedDate.value_or(settings.initialDate.value_or(now));
    // The empty range has to be tested first: with firstDate 2030, lastDate 2020 and a moment in
    // 2040, the last line alone would give 2020.
    if (settings.firstDate.isAfter(settings.lastDate) || moment.isBefore(settings.firstDate)) {
        return settings.firstDate;
    }
    return moment.isAfter(settings.lastDate) ? settings.lastDate : moment;
}

void DateTimeField::press() {
    // A QCoro task starts running at the call and goes on after its Task object is dropped, so the
    // press returns while a dialog is still open.
    static_cast<void>(selectDate());
}

QCoro::Task<> DateTimeField::selectDate() {
    // The coroutine holds its own share of the flag, which can therefore be read after the field
    // is destroyed. Check it after an await before touching members again.
    const std::shared_ptr<bool> alive = alive_;
    // Copied because configure() may replace settings_ while a dialog is open; the mode and the
    // callback stay those of the press.
    const Settings settings = settings_;
    const DateTime initial = initialMoment(settings, settings.clock());
    DateTime result = initial;
    if (picksDate(settings.mode)) {
        const std::optional<QDate> day = co_await showMaterialDatePicker(initial);
        if (!day || !*alive) {
            co_return;
        }
        result = DateTime::local(day->year(), day->month(), day->day());
    }
    if (picksTime(settings.mode)) {
        const TimeOfDay startTime(initial.hour(), initial.minute());
        const std::optional<TimeOfDay> time =
            co_await showMaterialTimePicker(startTime, settings.initialTimePickerEntryMode);
        if (!*alive) {
            co_return;
        }
        if (time) {
            // In time mode the day is that of the starting moment: 5 March 2024 09:10 with 14:30
            // picked gives 5 March 2024 14:30.
            result = DateTime::local(result.year(), result.month(), result.day(), time->hour(),
                                     time->minute());
        } else if (settings.mode == DateTimeFieldPickerMode::time) {
            co_return;
        }
    }
    if (settings.onDateSelected) {
        settings.onDateSelected(result);
    }
}

// The moment is taken by value, since a reference could dangle once the coroutine is suspended.
QCoro::Task<std::optional<QDate>> DateTimeField::showMaterialDatePicker(DateTime initial) {
    auto* dialog = new DatePickerDialog({.firstDate = dayOf(settings_.firstDate),
                                         .lastDate = dayOf(settings_.lastDate),
                                         .initialDate = dayOf(initial),
                                         .initialPickerMode = settings_.initialDatePickerMode,
                                         .entryMode = settings_.initialEntryMode},
                                        this);
    const bool accepted = co_await PickerDialog::openAndWait(dialog);
    if (!accepted) {
        co_return std::nullopt;
    }
    const QDate picked = dialog->selectedDate();
    co_return picked;
}

QCoro::Task<std::optional<TimeOfDay>> DateTimeField::showMaterialTimePicker(
    TimeOfDay initial, TimePickerEntryMode entryMode) {
    auto* dialog = new TimePickerDialog(
        {.initialTime = initial, .entryMode = entryMode, .use24h = settings_.use24hFormat}, this);
    // Not a coroutine itself: settings_ is read before any waiting, which is left to a static
    // function with no field to touch when it resumes.
    return awaitTimePicker(dialog);
}

QCoro::Task<std::optional<TimeOfDay>> DateTimeField::awaitTimePicker(TimePickerDialog* dialog) {
    const bool accepted = co_await PickerDialog::openAndWait(dialog);
    if (!accepted) {
        co_return std::nullopt;
    }
    const TimeOfDay picked = dialog->selectedTime();
    co_return picked;
}

}  // namespace quillmere
