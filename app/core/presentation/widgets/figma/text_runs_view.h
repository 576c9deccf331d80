#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

#include "text_run.h"

namespace tarnwell {

// A paragraph of styled runs that wraps at blanks to the width it gets, or keeps to one line and
// cuts the text there with an ellipsis. Runs with a tap action are links.
class TextRunsView : public QWidget {
    Q_OBJECT
public:
    explicit TextRunsView(QList<TextRun> runs = {}, QWidget* parent = nullptr);

    void setRuns(QList<TextRun> runs);
    const QList<TextRun>& runs() const { return runs_; }
    void setSingleLine(bool singleLine);
    bool isSingleLine() const { return singleLine_; }

    // The text as shown at the current width, the ellipsis included.
    QString shownText() const;
    bool isElided() const;
    // Where the pieces of one run lie, in view coordinates.
    QList<QRectF> runRects(int run) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Piece {
        int run = 0;
        QString text;
        QRectF box;
        double baseline = 0;
    };
    struct Layout {
        QList<Piece> pieces;
        double height = 0;
        bool elided = false;
    };

    Layout layOut(double width) const;
    const Layout& current() const;
    QFont fontOf(const TextRun& run) const;
    // The run under a point that has a tap action; -1 for none.
    int linkAt(QPointF point) const;

    QList<TextRun> runs_;
    bool singleLine_ = false;
    mutable Layout layout_;
    mutable double layoutWidth_ = -1;
};

}  // namespace tarnwell
