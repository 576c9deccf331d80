/*
 * Turns a list of views into entries of views and gaps, and plays such entries in order into a
 * vertical layout.
 */
#include "column_entry.h"

#include <QVBoxLayout>

namespace tarnwell {

ColumnEntries gapsBetween(const QList<QWidget*>& views, int gap) {
    ColumnEntries entries;
    for (qsizetype index = 0; index < views.size(); ++index) {
        // Three views give five entries, with gaps at positions 1 and 3; an empty list gives none.
        if (index > 0) {
            entries << ColumnEntry::space(gap);
        }
        entries << ColumnEntry::of(views.at(index));
    }
    return entries;
}

ColumnEntries gapsAfterEach(const QList<QWidget*>& views, int gap) {
    ColumnEntries entries;
    for (QWidget* view : views) {
        entries << ColumnEntry::of(view) << ColumnEntry::space(gap);
    }
    return entries;
}

void addColumnEntries(QVBoxLayout* column, const ColumnEntries& entries) {
    for (const ColumnEntry& entry : entries) {
        // A null view marks a gap, so of(nullptr) ends up as a spacing of 0.
        if (entry.view != nullptr) {
            column->addWidget(entry.view);
        } else {
            column->addSpacing(entry.gap);
        }
    }
}

}  // namespace tarnwell
