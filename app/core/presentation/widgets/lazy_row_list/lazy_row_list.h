#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace tarnwell {

// A vertical list that makes the views of the rows in sight only (and a screen's height
// around them), so a long list costs a bounded number of views. A row's height is measured when
// its view is first made; rows not made yet count with the estimate. Views scrolled far out of
// sight are deleted once the current event is over (the event may come from one of them).
class LazyRowList : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes the view of a row; the list takes it over.
    using RowFactory = std::function<QWidget*(int row)>;

    static constexpr int kEstimatedRowHeight = 120;

    explicit LazyRowList(QWidget* parent = nullptr);

    // Replaces every row, keeping the scroll position as far as the new rows reach.
    void setRows(int count, RowFactory factory);
    int rowCount() const { return static_cast<int>(heights_.size()); }
    // The views made now, by row.
    std::vector<QWidget*> madeRows() const;
    // Makes the row's view if needed and scrolls it into sight.
    void scrollToRow(int row);
    // Back to the first row.
    void scrollToTop();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Makes and places the rows in sight; a second pass follows a scroll position pulled back.
    void relayout(int pass = 0);
    QWidget* make(int row);
    int measure(QWidget* view) const;
    void updateRange();
    int offsetOf(int row) const;
    void dropRowsOutside(int top, int bottom);

    RowFactory factory_;
    std::vector<int> heights_;
    std::vector<bool> measured_;
    std::map<int, QPointer<QWidget>> views_;
    bool relayingOut_ = false;
};

}  // namespace tarnwell
