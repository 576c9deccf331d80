#include "plain_text_paragraph.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace tarnwell {

namespace {

// Wider hints would ask for more than any screen gives; the layout wraps below that.
constexpr int kWidestHint = 640;
// A resize passes through a few widths; more than these are laid out afresh.
constexpr int kRememberedWidths = 8;

// The text laid out in lines of the width; the layout's height is that of the lines.
void layOutLines(QTextLayout& layout, double width, Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

// QTextLayout breaks lines only at this separator, not at a newline.
QString withLineSeparators(QString text) {
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

}  // namespace

PlainTextParagraph::PlainTextParagraph(QString text, QWidget* parent)
    : QWidget(parent), text_(std::move(text)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PlainTextParagraph::setText(QString text) {
    text_ = std::move(text);
    forgetLayout();
    update();
}

void PlainTextParagraph::forgetLayout() {
    heightsByWidth_.clear();
    naturalWidth_ = -1;
    updateGeometry();
}

void PlainTextParagraph::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

int PlainTextParagraph::heightForWidth(int width) const {
    width = qMax(1, width);
    const auto known = heightsByWidth_.constFind(width);
    if (known != heightsByWidth_.constEnd()) {
        return *known;
    }
    QTextLayout layout(withLineSeparators(text_), font());
    layOutLines(layout, width, alignment_);
    const int height =
        qMax(QFontMetrics(font()).height(), int(std::ceil(layout.boundingRect().height())));
    if (heightsByWidth_.size() >= kRememberedWidths) {
        heightsByWidth_.clear();
    }
    heightsByWidth_.insert(width, height);
    return height;
}

QSize PlainTextParagraph::sizeHint() const {
    if (naturalWidth_ < 0) {
        int widest = 0;
        const QFontMetrics metrics(font());
        for (const QString& line : text_.split(QLatin1Char('\n'))) {
            widest = qMax(widest, metrics.horizontalAdvance(line));
        }
        naturalWidth_ = qMin(widest + 1, kWidestHint);
    }
    return {naturalWidth_, heightForWidth(naturalWidth_)};
}

QSize PlainTextParagraph::minimumSizeHint() const {
    // The height follows the width the layout gives; asking for the height a narrow width
    // would need makes a scrolling parent far taller than its text.
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 4, metrics.height()};
}

void PlainTextParagraph::paintEvent(QPaintEvent*) {
    QTextLayout layout(withLineSeparators(text_), font());
    layOutLines(layout, width(), alignment_);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF(0, 0));
}

void PlainTextParagraph::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        forgetLayout();
    }
    QWidget::changeEvent(event);
}

}  // namespace tarnwell
