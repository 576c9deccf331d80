/*
 * Lays out and paints a flow of styled runs by cutting them into words, measuring the words once
 * and placing them as pieces for a width. The measures feed layOut(), whose result current() keeps
 * for the widget's own width, while heightForWidth() and sizeHint() ask it about other widths.
 * Painting, link lookup and the text queries read the kept pieces, which name their run by index.
 * A change of runs, line mode or font must therefore go through forgetLayouts(), or old sizes and
 * indexes stay in use.
 */
#include "text_runs_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace tarnwell {

namespace {

// A word with the blanks that follow it, or the blanks a text starts with.
QStringList wordsOf(const QString& text) {
    // No character is lost, so the pieces joined give the text back: "  a b" becomes "  ", "a "
    // and "b".
    static const QRegularExpression word(QStringLiteral("\\S+\\s*|\\s+"));
    QStringList words;
    QRegularExpressionMatchIterator matches = word.globalMatch(text);
    while (matches.hasNext()) {
        words << matches.next().captured();
    }
    return words;
}

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

double lineHeightOf(const TextRun& run, const QFontMetricsF& metrics) {
    // The style's height is a factor of its size: size 12 with 16/12 gives a line of 16. Without
    // one the font's own height counts.
    return run.style.height ? run.style.size * *run.style.height : metrics.height();
}

int maxLift(const QList<TextRun>& runs) {
    // Starting from 0 means a negative lift reserves no room.
    int lift = 0;
    for (const TextRun& run : runs) {
        lift = qMax(lift, run.lift);
    }
    return lift;
}

}  // namespace

TextRunsView::TextRunsView(QList<TextRun> runs, QWidget* parent)
    : QWidget(parent), runs_(std::move(runs)) {
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over a link.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextRunsView::setRuns(QList<TextRun> runs) {
    runs_ = std::move(runs);
    forgetLayouts();
}

void TextRunsView::setSingleLine(bool singleLine) {
    if (singleLine_ == singleLine) {
        return;
    }
    singleLine_ = singleLine;
    forgetLayouts();
}

void TextRunsView::forgetLayouts() {
    // The width markers go to -1, which no real width equals, so the next question lays the text
    // out again.
    measured_.reset();
    layoutWidth_ = -1;
    askedWidth_ = -1;
    sizeHint_.reset();
    updateGeometry();
    update();
}

void TextRunsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The runs' fonts are made from the view's own.
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
    }
}

QFont TextRunsView::fontOf(const TextRun& run) const {
    return run.style.toFont(font());
}

// Word widths do not depend on the view's width, so they are measured on first use and serve every
// later layout.
const QList<TextRunsView::MeasuredRun>& TextRunsView::measured() const {
    if (measured_) {
        return *measured_;
    }
    QList<MeasuredRun> runs;
    runs.reserve(runs_.size());
    for (const TextRun& run : runs_) {
        MeasuredRun measuredRun;
        measuredRun.font = fontOf(run);
        const QFontMetricsF metrics(measuredRun.font);
        measuredRun.boxHeight = lineHeightOf(run, metrics);
        // Centres the glyphs in the line box: a box of 16 with font height 14 and ascent 11 puts
        // the baseline at (16 - 14) / 2 + 11 = 12.
        measuredRun.baseline = (measuredRun.boxHeight - metrics.height()) / 2 + metrics.ascent();
        QStringList words = wordsOf(run.text);
        // An empty run still holds its gap.
        if (words.isEmpty()) {
            words << QString();
        }
        for (const QString& word : words) {
            measuredRun.words.append(
                MeasuredWord{word, metrics.horizontalAdvance(withoutTrailingBlanks(word)),
                             metrics.horizontalAdvance(word)});
        }
        runs.append(std::move(measuredRun));
    }
    measured_ = std::move(runs);
    return *measured_;
}

// Works in two passes: the first fills lines from left to right with every box at height 0, the
// second moves the boxes down once each line's height and baseline are known.
TextRunsView::Layout TextRunsView::layOut(double width) const {
    Layout result;
    struct Line {
        qsizetype first = 0;
        double height = 0;
        double baseline = 0;
    };
    QList<Line> lines{Line{}};
    double x = 0;
    bool full = false;
    const QList<MeasuredRun>& measuredRuns = measured();
    for (int index = 0; index < runs_.size() && !full; ++index) {
        const TextRun& run = runs_.at(index);
        const MeasuredRun& measuredRun = measuredRuns.at(index);
        const double boxHeight = measuredRun.boxHeight;
        const double baseline = measuredRun.baseline;
        const QList<MeasuredWord>& words = measuredRun.words;
        for (qsizetype w = 0; w < words.size(); ++w) {
            QString text = words.at(w).text;
            const double fitting = words.at(w).fitting;
            double advance = words.at(w).advance;
            const auto elideTo = [&](double room) {
                const QFontMetricsF metrics(measuredRun.font);
                text = metrics.elidedText(text, Qt::ElideRight, room);
                advance = metrics.horizontalAdvance(text);
                // Nothing may follow the ellipsis, so this ends both the word loop and the run
                // loop.
                full = true;
                result.elided = true;
            };
            // The test leaves out trailing blanks, which may hang over the edge: at width 100 and
            // x 80, a word 18 wide (22 with its blank) stays, and x becomes 102. A word at x 0
            // stays even when too wide, so wrapping never leaves an empty line, and blanks alone
            // never start a new one.
            if (x > 0 && x + fitting > width && !text.trimmed().isEmpty()) {
                if (singleLine_) {
                    elideTo(qMax(0.0, width - x));
                } else {
                    // The line notes the index of its first piece, which is appended just below.
                    lines.append(Line{result.pieces.size(), 0, 0});
                    x = 0;
                }
            } else if (x == 0 && fitting > width && singleLine_) {
                elideTo(width);
            }
            Piece piece{index, text, QRectF(x, 0, advance, boxHeight), baseline};
            result.pieces.append(piece);
            Line& line = lines.last();
            line.height = qMax(line.height, boxHeight);
            line.baseline = qMax(line.baseline, baseline);
            if (w == words.size() - 1) {
                // The gap moves the next run along but stays out of the piece's box, so it belongs
                // to no link.
                advance += run.gapAfter;
            }
            x += advance;
            if (full) {
                break;
            }
        }
    }
    // Lines stack from the top, below the room the lifted glyphs need.
    double top = maxLift(runs_);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        // A line's pieces end where the next line's begin; the last line takes the rest.
        const qsizetype end = l + 1 < lines.size() ? lines.at(l + 1).first : result.pieces.size();
        for (qsizetype p = lines.at(l).first; p < end; ++p) {
            Piece& piece = result.pieces[p];
            // Runs of different sizes share one baseline: in a line with baseline 15, a piece
            // whose own baseline is 12 moves down by 3.
            piece.box.moveTop(top + lines.at(l).baseline - piece.baseline);
            piece.baseline = top + lines.at(l).baseline;
        }
        top += lines.at(l).height;
    }
    result.height = std::ceil(top);
    return result;
}

// The reference holds until the width changes or the layouts are forgotten, so callers use it at
// once and do not keep it.
const TextRunsView::Layout& TextRunsView::current() const {
    if (layoutWidth_ != width()) {
        layout_ = layOut(width());
        layoutWidth_ = width();
    }
    return layout_;
}

QString TextRunsView::shownText() const {
    QString text;
    for (const Piece& piece : current().pieces) {
        text += piece.text;
    }
    return text;
}

bool TextRunsView::isElided() const {
    return current().elided;
}

QList<QRectF> TextRunsView::runRects(int run) const {
    QList<QRectF> rects;
    for (const Piece& piece : current().pieces) {
        if (piece.run == run) {
            rects << piece.box;
        }
    }
    return rects;
}

int TextRunsView::heightForWidth(int width) const {
    // Kept apart from layout_, as a parent may ask about widths the view does not have, and that
    // must not replace the layout being shown.
    if (width != askedWidth_) {
        heightAtAskedWidth_ = int(layOut(width).height);
        askedWidth_ = width;
    }
    return heightAtAskedWidth_;
}

QSize TextRunsView::sizeHint() const {
    if (!sizeHint_) {
        // A width no text reaches, so nothing wraps or gets cut and the hint is the whole text on
        // one line.
        const Layout oneLine = layOut(std::numeric_limits<double>::max() / 4);
        double widest = 0;
        for (const Piece& piece : oneLine.pieces) {
            widest = qMax(widest, piece.box.right());
        }
        sizeHint_ = QSize(int(std::ceil(widest)), int(oneLine.height));
    }
    return *sizeHint_;
}

QSize TextRunsView::minimumSizeHint() const {
    // Width 0 lets a parent squeeze the view, which then wraps or elides. In single-line mode the
    // line keeps its full height.
    return QSize(0, singleLine_ ? int(current().height) : 0);
}

void TextRunsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Piece& piece : current().pieces) {
        const TextRun& run = runs_.at(piece.run);
        const QFont font = fontOf(run);
        const QColor colour = run.style.color.value_or(palette().color(QPalette::WindowText));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QPointF(piece.box.left(), piece.baseline - run.lift), piece.text);
        if (run.underline) {
            const QFontMetricsF metrics(font);
            const double y = piece.baseline + metrics.underlinePos();
            const double length = metrics.horizontalAdvance(withoutTrailingBlanks(piece.text));
            painter.fillRect(QRectF(piece.box.left(), y, length, 1), colour);
        }
    }
}

int TextRunsView::linkAt(QPointF point) const {
    for (const Piece& piece : current().pieces) {
        if (runs_.at(piece.run).onTap && piece.box.contains(point)) {
            return piece.run;
        }
    }
    return -1;
}

void TextRunsView::mouseMoveEvent(QMouseEvent* event) {
    if (linkAt(event->position()) >= 0) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    QWidget::mouseMoveEvent(event);
}

void TextRunsView::mouseReleaseEvent(QMouseEvent* event) {
    // A release with another button or off a link goes on to the base class.
    const int link = event->button() == Qt::LeftButton ? linkAt(event->position()) : -1;
    if (link < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A copy: the action may replace the runs.
    const std::function<void()> tap = runs_.at(link).onTap;
    tap();
}

}  // namespace tarnwell
