/*
 * Lets the user pick a date from a day grid, a year list or a typed text, three pages of one stack
 * that share selected_. Each choice goes through select, which clamps it to first_ and last_ and
 * refreshes the headline, year button and calendar. Typed text is different: it stays in the input
 * field until confirm parses it, checks the range and hands it to select. Only then does the
 * dialog accept.
 */
#include "quillmere/src/custom_widgets/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

namespace {

const QDate kLastPickableDate(9999, 12, 31);

// The values are the indexes of the pages in the stack, so they must follow the order in which the
// constructor adds them.
enum Page { kDayGrid = 0, kYearList = 1, kInput = 2 };

bool isInputMode(DatePickerEntryMode mode) {
    return mode == DatePickerEntryMode::input || mode == DatePickerEntryMode::inputOnly;
}

// The calendarOnly and inputOnly kinds of mode stay on their side, so the switch button is hidden
// for them.
bool offersSwitch(DatePickerEntryMode mode) {
    return mode == DatePickerEntryMode::calendar || mode == DatePickerEntryMode::input;
}

QDate clampDate(const QDate& date, const QDate& first, const QDate& last) {
    // An invalid date falls back to the first one allowed.
    if (!date.isValid() || date < first) {
        return first;
    }
    return date > last ? last : date;
}

}  // namespace

DatePickerDialog::DatePickerDialog(const Settings& settings, QWidget* parent)
    : PickerDialog(parent),
      headline_(new QLabel(this)),
      pages_(new QStackedWidget(this)),
      calendar_(new QCalendarWidget()),
      years_(new QListWidget()),
      input_(new QLineEdit()),
      inputError_(new QLabel()),
      switch_(new QToolButton(this)),
      yearButton_(new QPushButton(this)) {
    setWindowTitle(QStringLiteral("Select date"));
    first_ = settings.firstDate.isValid() ? std::min(settings.firstDate, kLastPickableDate)
                                          : QDate(1900, 1, 1);
    last_ = settings.lastDate.isValid() ? std::min(settings.lastDate, kLastPickableDate)
                                        : kLastPickableDate;
    // A reversed range shrinks to the single day first_: from 10 May to 1 May leaves only 10 May.
    // The clamping and the year loop below rely on first_ not being after last_.
    if (last_ < first_) {
        last_ = first_;
    }
    selected_ = clampDate(settings.initialDate, first_, last_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 12);
    auto* caption = new QLabel(QStringLiteral("Select date"), this);
    column->addWidget(caption);
    auto* headlineRow = new QHBoxLayout();
    QFont headlineFont = headline_->font();
    headlineFont.setPixelSize(kHeadlineSize);
    headline_->setFont(headlineFont);
    headline_->setTextFormat(Qt::PlainText);
    headlineRow->addWidget(headline_, 1);
    switch_->setAutoRaise(true);
    switch_->setFont(MaterialIcons::font(22));
    switch_->setVisible(offersSwitch(settings.entryMode));
    headlineRow->addWidget(switch_);
    column->addLayout(headlineRow);

    yearButton_->setFlat(true);
    column->addWidget(yearButton_, 0, Qt::AlignLeft);

    calendar_->setDateRange(first_, last_);
    calendar_->setGridVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setFirstDayOfWeek(Qt::Monday);
    pages_->addWidget(calendar_);
    // One row for each year without gaps, which lets showYearList find a row by subtracting the
    // first year.
    for (int year = first_.year(); year <= last_.year(); ++year) {
        years_->addItem(QString::number(year));
    }
    pages_->addWidget(years_);
    auto* inputPage = new QWidget();
    auto* inputColumn = new QVBoxLayout(inputPage);
    input_->setPlaceholderText(QStringLiteral("d/mm/yyyy"));
    inputColumn->addWidget(new QLabel(QStringLiteral("Enter date"), inputPage));
    inputColumn->addWidget(input_);
    inputError_->setTextFormat(Qt::PlainText);
    QPalette errorPalette = inputError_->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(0xE6, 0x00, 0x60));
    inputError_->setPalette(errorPalette);
    inputError_->hide();
    inputColumn->addWidget(inputError_);
    inputColumn->addStretch(1);
    pages_->addWidget(inputPage);
    column->addWidget(pages_, 1);

    addActionRow(column);

    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) { select(date); });
    // The selection can also move without a click, for example with the arrow keys, so this signal
    // is followed as well.
    connect(calendar_, &QCalendarWidget::selectionChanged, this,
            [this] { select(calendar_->selectedDate()); });
    connect(years_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int year = item->text().toInt();
        // The first of the month is used only to ask for the month's length, since the selected
        // day may not exist in the new year. From 29 February 2024, choosing 2023 gives 28
        // February 2023.
        QDate date(year, selected_.month(), 1);
        date = QDate(year, selected_.month(), std::min(selected_.day(), date.daysInMonth()));
        // The first and last years may be only partly in range. With first_ at 15 June 2020, going
        // from 3 March 2022 to 2020 gives 15 June 2020.
        select(clampDate(date, first_, last_));
        showDayGrid();
    });
    connect(yearButton_, &QPushButton::clicked, this, [this] {
        if (showsYearList()) {
            showDayGrid();
        } else {
            showYearList();
        }
    });
    connect(switch_, &QToolButton::clicked, this, [this] { showInput(!showsInput()); });
    connect(input_, &QLineEdit::returnPressed, this, [this] { confirm(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { confirm(); });

    // Fills the headline, year button and calendar before a page is shown, and has to come before
    // showInput, which writes selected_ into the field.
    select(selected_);
    // An input mode wins over a request to start with the year list.
    if (isInputMode(settings.entryMode)) {
        showInput(true);
    } else if (settings.initialPickerMode == DatePickerMode::year) {
        showYearList();
    } else {
        showDayGrid();
    }
    resize(360, 480);
}

bool DatePickerDialog::showsYearList() const {
    return pages_->currentIndex() == kYearList;
}

bool DatePickerDialog::showsInput() const {
    return pages_->currentIndex() == kInput;
}

std::optional<QDate> DatePickerDialog::parseInput(const QString& text) {
    // Day, month and year in that order, with spaces allowed only around the whole. The year is
    // taken as typed, so "1/1/24" means the year 24.
    static const QRegularExpression dayMonthYear(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch match = dayMonthYear.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(),
                     match.captured(1).toInt());
    // The pattern checks only the digits; a date such as 31/02/2024 matches it and is refused
    // here.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString DatePickerDialog::inputText(const QDate& date) {
    // The month is padded to two digits and the day is not: 5 March 2024 gives "5/03/2024", which
    // parseInput reads back as the same date.
    return QStringLiteral("%1/%2/%3")
        .arg(date.day())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year());
}

void DatePickerDialog::select(const QDate& date) {
    if (!date.isValid()) {
        return;
    }
    selected_ = clampDate(date, first_, last_);
    // A fixed locale keeps the month and day names in English whatever the system's language.
    headline_->setText(QLocale(QLocale::English, QLocale::NewZealand)
                           .toString(selected_, QStringLiteral("ddd, d MMM")));
    yearButton_->setText(QLocale(QLocale::English, QLocale::NewZealand)
                             .toString(selected_, QStringLiteral("MMMM yyyy"))
                         + QStringLiteral("  \u25BE"));
    if (calendar_->selectedDate() != selected_) {
        // Without the blocker, selectionChanged would call select again from within itself.
        const QSignalBlocker quiet(calendar_);
        calendar_->setSelectedDate(selected_);
    }
    // Done even when the date is unchanged, because the user may have paged the calendar to
    // another month.
    calendar_->setCurrentPage(selected_.year(), selected_.month());
}

void DatePickerDialog::showYearList() {
    pages_->setCurrentIndex(kYearList);
    // With first_ in 1900, the year 2024 is row 124.
    const int row = selected_.year() - first_.year();
    years_->setCurrentRow(row);
    if (QListWidgetItem* item = years_->item(row)) {
        years_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void DatePickerDialog::showDayGrid() {
    pages_->setCurrentIndex(kDayGrid);
    // The input page hides this button, so the way back has to show it again.
    yearButton_->setVisible(true);
    switch_->setText(QStringLiteral("edit"));
    switch_->setToolTip(QStringLiteral("Switch to input"));
}

void DatePickerDialog::showInput(bool input) {
    if (!input) {
        showDayGrid();
        return;
    }
    pages_->setCurrentIndex(kInput);
    yearButton_->setVisible(false);
    // The field starts from the selected date each time, so text typed earlier and not confirmed
    // is dropped, along with its error.
    input_->setText(inputText(selected_));
    inputError_->hide();
    switch_->setText(MaterialIcons::kCalendarMonth);
    switch_->setToolTip(QStringLiteral("Switch to calendar"));
}

void DatePickerDialog::confirm() {
    // On the other two pages selected_ is already up to date and in range, so only typed text
    // needs checking.
    if (showsInput()) {
        const std::optional<QDate> typed = parseInput(input_->text());
        if (!typed) {
            inputError_->setText(QStringLiteral("Invalid format."));
            inputError_->show();
            return;
        }
        // Checked before select, which would otherwise move the date to the nearest limit without
        // telling the user. Each error returns early and keeps the dialog open.
        if (*typed < first_ || *typed > last_) {
            inputError_->setText(QStringLiteral("Out of range."));
            inputError_->show();
            return;
        }
        select(*typed);
    }
    accept();
}

}  // namespace quillmere
