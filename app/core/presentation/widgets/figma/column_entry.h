#pragma once

#include <QList>

class QVBoxLayout;
class QWidget;

namespace tarnwell {

// One entry of a column of views: a view, or a blank gap of a height.
struct ColumnEntry {
    QWidget* view = nullptr;
    int gap = 0;

    static ColumnEntry of(QWidget* view) { return ColumnEntry{view, 0}; }
    static ColumnEntry space(int gap) { return ColumnEntry{nullptr, gap}; }
};

using ColumnEntries = QList<ColumnEntry>;

// The views, each but the last followed by the gap.
ColumnEntries gapsBetween(const QList<QWidget*>& views, int gap);
// The views, each followed by the gap, the last one too.
ColumnEntries gapsAfterEach(const QList<QWidget*>& views, int gap);
// Appends the entries to a column, views start-aligned and as wide as the column.
void addColumnEntries(QVBoxLayout* column, const ColumnEntries& entries);

}  // namespace tarnwell
