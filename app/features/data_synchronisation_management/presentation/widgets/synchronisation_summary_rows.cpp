/*
 * Turns texts such as "Jobs|3" into a grid of labels and right-aligned numbers. row() writes that
 * form and showRows() splits it again, giving a text that does not fit the form the whole width.
 * The list last shown is kept, so showing the same rows again rebuilds nothing.
 */
#include "synchronisation_summary_rows.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringView>
#include <algorithm>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

namespace {

// Calls the given accessor on one result after another and stops at the first that is not null, so
// later results are not consulted. An empty list gives null.
template <typename Counts>
const Counts* firstSummaryCountsOf(const std::vector<SynchronisationResult>& results,
                                   const Counts* (SynchronisationResult::*counts)() const) {
    for (const SynchronisationResult& result : results) {
        if (const Counts* found = (result.*counts)()) {
            return found;
        }
    }
    return nullptr;
}

QLabel* summaryRowLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, FigmaTextTheme::BodyRegularM());
    return label;
}

// As row() writes a number.
bool isCountText(QStringView text) {
    // QString::number() writes a minus for negative numbers, so one is allowed: "-3" is a count,
    // while "-" and "3a" are not.
    if (text.startsWith(u'-')) {
        text = text.mid(1);
    }
    return !text.isEmpty()
           && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

SynchronisationSummaryRows::SynchronisationSummaryRows(QWidget* parent)
    : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(6);
    // Spare width goes to the labels, which keeps the numbers at the right edge.
    grid_->setColumnStretch(0, 1);
    hide();
}

QString SynchronisationSummaryRows::row(const QString& label, int number) {
    return label + QLatin1Char('|') + QString::number(number);
}

const JobDownloadResult* SynchronisationSummaryRows::firstJobDownloadResult(
    const std::vector<SynchronisationResult>& results) {
    return firstSummaryCountsOf(results, &SynchronisationResult::jobDownloadResult);
}

const JobUploadResult* SynchronisationSummaryRows::firstJobUploadResult(
    const std::vector<SynchronisationResult>& results) {
    return firstSummaryCountsOf(results, &SynchronisationResult::jobUploadResult);
}

void SynchronisationSummaryRows::showRows(const QStringList& rows) {
    setVisible(!rows.isEmpty());
    if (rows == shown_) {
        return;
    }
    shown_ = rows;
    // Taking item 0 until none is left empties the grid. Deleting a layout item does not delete
    // its widget, so the label has to be deleted separately.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int index = 0; index < rows.size(); ++index) {
        // A server's message may hold "|" too: only a number after the last one makes a count.
        const QString& text = rows[index];
        const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
        // "a|b|12" becomes the label "a|b" with the number "12"; "a|b" has no digits after its
        // last bar and is shown across both columns.
        if (bar < 0 || !isCountText(QStringView(text).mid(bar + 1))) {
            grid_->addWidget(summaryRowLabel(text, this), index, 0, 1, 2);
            continue;
        }
        grid_->addWidget(summaryRowLabel(text.left(bar), this), index, 0);
        QLabel* number = summaryRowLabel(text.mid(bar + 1), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->addWidget(number, index, 1);
    }
}

}  // namespace tarnwell
