/*
 * Shows a long list by keeping a height for every row but a view only for rows near the visible
 * part. Scrolling, resizing and size changes of rows end in relayout(), which sums the heights to
 * find the rows wanted, has make() create and measure them, drops the others and sets the scroll
 * range. heights_ and measured_ are indexed by row and must stay equally long, while views_ holds
 * just the rows made.
 */
#include "lazy_row_list.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace tarnwell {

LazyRowList::LazyRowList(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The list lies on the page's own background, also below its last row.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(24);
}

void LazyRowList::setRows(int count, RowFactory factory) {
    for (auto& [row, view] : views_) {
        if (view) {
            view->hide();
            view->deleteLater();
        }
    }
    views_.clear();
    factory_ = std::move(factory);
    // A negative count gives an empty list.
    heights_.assign(std::max(count, 0), kEstimatedRowHeight);
    measured_.assign(heights_.size(), false);
    relayout();
}

std::vector<QWidget*> LazyRowList::madeRows() const {
    std::vector<QWidget*> made;
    for (const auto& [row, view] : views_) {
        if (view) {
            made.push_back(view);
        }
    }
    return made;
}

void LazyRowList::scrollToRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    make(row);
    // The bar limits setValue() to its range, so the range must take in the row's measured height
    // first.
    updateRange();
    const int top = offsetOf(row);
    const int bottom = top + heights_[row];
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (bottom > bar->value() + viewport()->height()) {
        bar->setValue(bottom - viewport()->height());
    }
    // The bar reports no scroll when its value stays the same, so the rows are placed here as
    // well.
    relayout();
}

void LazyRowList::scrollToTop() {
    verticalScrollBar()->setValue(0);
    relayout();
}

void LazyRowList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Wrapped text changes height with the width.
    std::fill(measured_.begin(), measured_.end(), false);
    relayout();
}

void LazyRowList::scrollContentsBy(int, int) {
    relayout();
}

bool LazyRowList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // A made row changed its size: measure the rows in sight again.
        for (const auto& [row, view] : views_) {
            measured_[row] = false;
        }
        relayout();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QWidget* LazyRowList::make(int row) {
    auto found = views_.find(row);
    // The pointer turns null if the view was deleted elsewhere; the row is then made anew.
    if (found != views_.end() && found->second) {
        if (!measured_[row]) {
            heights_[row] = measure(found->second);
            measured_[row] = true;
        }
        return found->second;
    }
    QWidget* view = factory_ ? factory_(row) : nullptr;
    if (view == nullptr) {
        // A blank widget stands in when the factory gives nothing. Its size hint is -1, which
        // measure() raises to 0, so the row takes no room.
        view = new QWidget();
    }
    view->setParent(viewport());
    views_[row] = view;
    heights_[row] = measure(view);
    measured_[row] = true;
    view->show();
    return view;
}

int LazyRowList::measure(QWidget* view) const {
    const int width = viewport()->width();
    const int height =
        view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
    return std::max(height, 0);
}

int LazyRowList::offsetOf(int row) const {
    int offset = 0;
    for (int index = 0; index < row; ++index) {
        offset += heights_[index];
    }
    return offset;
}

void LazyRowList::updateRange() {
    int total = 0;
    for (int height : heights_) {
        total += height;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, total - viewport()->height()));
}

void LazyRowList::relayout(int pass) {
    // Showing a view or setting the range can call back into here; the flag stops such a call from
    // changing views_ and the heights midway.
    if (relayingOut_) {
        return;
    }
    relayingOut_ = true;
    const int width = viewport()->width();
    const int margin = viewport()->height();
    const int top = verticalScrollBar()->value();
    // One viewport height is added on each side: at position 1000 with a viewport of 600, rows
    // touching 400 to 2200 are made.
    const int wantedTop = top - margin;
    const int wantedBottom = top + viewport()->height() + margin;
    int offset = 0;
    int first = -1;
    int last = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (offset + heights_[row] >= wantedTop && offset <= wantedBottom) {
            // Measuring may change the row's height, and so the offsets of the rows below.
            QWidget* view = make(row);
            view->setGeometry(0, offset - top, width, heights_[row]);
            first = first < 0 ? row : first;
            last = row;
        }
        // Added after make(), so the measured height counts and not the estimate.
        offset += heights_[row];
        if (offset > wantedBottom && first >= 0) {
            break;
        }
    }
    dropRowsOutside(first, last);
    updateRange();
    relayingOut_ = false;
    // A shorter list pulls the scroll position back: place the rows again for it.
    if (verticalScrollBar()->value() != top && pass < 2) {
        relayout(pass + 1);
    }
}

void LazyRowList::dropRowsOutside(int first, int last) {
    for (auto it = views_.begin(); it != views_.end();) {
        // A negative first means no row was in reach, so every view goes.
        if (first < 0 || it->first < first || it->first > last) {
            if (it->second) {
                it->second->hide();
                it->second->deleteLater();
            }
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tarnwell
