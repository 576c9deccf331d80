#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>
#include <optional>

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
    void changeEvent(QEvent* event) override;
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
    // A word with the blanks after it: its width without them, and with them.
    struct MeasuredWord {
        QString text;
        double fitting = 0;
        double advance = 0;
    };
    // A run's font, line box and words, measured once for every width it is laid out at.
    struct MeasuredRun {
        QFont font;
        double boxHeight = 0;
        double baseline = 0;
        QList<MeasuredWord> words;
    };

    const QList<MeasuredRun>& measured() const;
    Layout layOut(double width) const;
    const Layout& current() const;
    // After a change of the runs, the line mode or the font.
    void forgetLayouts();
    QFont fontOf(const TextRun& run) const;
    // The run under a point that has a tap action; -1 for none.
    int linkAt(QPointF point) const;

    QList<TextRun> runs_;
    bool singleLine_ = false;
    mutable std::optional<QList<MeasuredRun>> measured_;
    mutable Layout layout_;
    mutable double layoutWidth_ = -1;
    // A box layout asks the same questions many times while it settles: the answers are kept.
    mutable int askedWidth_ = -1;
    mutable int heightAtAskedWidth_ = 0;
    mutable std::optional<QSize> sizeHint_;
};

}  // namespace tarnwell
