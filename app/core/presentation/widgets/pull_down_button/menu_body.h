#pragma once

#include <QScrollArea>
#include <QTimer>
#include <vector>

#include "menu_separator.h"

class QVBoxLayout;

namespace tarnwell {

// The menu's list: its entries stacked with hairlines between them, scrolling when they do not
// fit, with a thin bar shown only while it scrolls.
class MenuBody : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kScrollbarFadeDelayMs = 1200;

    explicit MenuBody(std::vector<PullDownMenuEntry> entries, QWidget* parent = nullptr);

    // The rows in order, separators included.
    QList<QWidget*> rows() const { return rows_; }
    // The height of all rows, whatever room the list has.
    int contentHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintHairlines();

    QWidget* content_;
    QWidget* hairlines_;
    QList<QWidget*> rows_;
    QTimer scrollbarFade_;
};

}  // namespace tarnwell
