/*
 * Draws a text whole, or as a faded preview with a link, depending on how its laid-out height
 * compares with the threshold. A new text, threshold or width runs remeasure, which stores the
 * height in the notifier, shows or hides the link and lays out the preview. Painting and presses
 * then read the mode back from the notifier through isShortened. Size queries decide by the same
 * comparison, but for the width asked about and without changing the notifier.
 */
#include "quillmere/src/element_widgets/reference_text/reference_text_panel.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "quillmere/src/element_widgets/reference_text/reference_height_notifier.h"

namespace quillmere {

namespace {

constexpr int kBorder = 1;
constexpr int kPreviewHorizontalInset = 8;
constexpr int kPreviewVerticalInset = 4;
constexpr int kLinkBottomGap = 8;
const QColor kBorderColor(0xD3, 0xD3, 0xD3);

}  // namespace

ReferenceTextPanel::ReferenceTextPanel(ReferenceHeightNotifier& notifier, QWidget* parent)
    : QWidget(parent), notifier_(notifier), link_(new QLabel(kFullTextLink, this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The document may hold anything; it only ever draws.
    document_.setUndoRedoEnabled(false);
    preview_.setUndoRedoEnabled(false);
    // The block's own insets are the only ones, so what is measured is the text.
    document_.setDocumentMargin(0);
    preview_.setDocumentMargin(0);
    link_->setTextFormat(Qt::PlainText);
    link_->setCursor(Qt::PointingHandCursor);
    // Presses on the link reach the panel.
    link_->setAttribute(Qt::WA_TransparentForMouseEvents);
    link_->hide();
}

void ReferenceTextPanel::setHtml(const QString& html) {
    if (html == html_) {
        return;
    }
    html_ = html;
    document_.setLimitedHtml(html_);
    // An empty preview marks it as stale; remeasure fills it again only if the new text is too
    // tall.
    preview_.clear();
    remeasure();
}

void ReferenceTextPanel::setThreshold(int threshold) {
    if (threshold == threshold_) {
        return;
    }
    threshold_ = threshold;
    remeasure();
}

void ReferenceTextPanel::setBackground(const QColor& background) {
    if (background != background_) {
        background_ = background;
        update();
    }
}

void ReferenceTextPanel::setLinkLook(const TextStyle& style, const QColor& color) {
    link_->setFont(style.toFont(link_->font()));
    QPalette palette = link_->palette();
    palette.setColor(QPalette::WindowText, color);
    link_->setPalette(palette);
    // The link's size follows its font, so it is placed again.
    placeLink();
}

bool ReferenceTextPanel::isShortened() const {
    const double height = notifier_.height();
    // A height that is not a number counts as too tall. With a threshold of 60, a text of exactly
    // 60 still shows whole and one of 60.5 is shortened.
    return std::isnan(height) || height > threshold_;
}

QRect ReferenceTextPanel::previewRect() const {
    const int inset = kBorder + kPreviewHorizontalInset;
    // For a panel 320 wide the inset is 9, so the preview starts at (9, 5) and is 302 wide.
    return {inset, kBorder + kPreviewVerticalInset, qMax(0, width() - 2 * inset), threshold_};
}

int ReferenceTextPanel::heightForWidth(int width) const {
    const double height = measure(width);
    if (std::isnan(height) || height > threshold_) {
        return shortenedHeight();
    }
    return qCeil(height);
}

QSize ReferenceTextPanel::sizeHint() const {
    // Before the first layout there is no width to measure at, so 320 is assumed.
    const int width = this->width() > 0 ? this->width() : 320;
    return {width, heightForWidth(width)};
}

void ReferenceTextPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    remeasure();
}

void ReferenceTextPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!isShortened()) {
        // A size query may have left the document laid out at another width, so the panel's own is
        // restored before drawing.
        measure(width());
        document_.drawContents(&painter, rect());
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(kBorderColor, kBorder));
    // Half a pixel inwards puts the one-pixel line on whole pixels inside the panel.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    paintPreview(painter);
}

void ReferenceTextPanel::mousePressEvent(QMouseEvent* event) {
    if (isShortened() && event->button() == Qt::LeftButton) {
        emit fullTextRequested();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

double ReferenceTextPanel::measure(int width) const {
    if (document_.textWidth() != width) {
        document_.setTextWidth(width);
    }
    return document_.size().height();
}

void ReferenceTextPanel::remeasure() {
    // Read before the update, because isShortened goes by the stored height that the update
    // replaces.
    const bool wasShortened = isShortened();
    notifier_.update(measure(width()));
    const bool shortened = isShortened();
    link_->setVisible(shortened);
    if (shortened) {
        const int previewWidth = previewRect().width();
        // The preview has a document of its own because it is narrower than the panel; sharing one
        // would break the lines anew on each switch between measuring and painting.
        if (preview_.isEmpty() && !html_.isEmpty()) {
            preview_.setLimitedHtml(html_);
        }
        if (preview_.textWidth() != previewWidth) {
            preview_.setTextWidth(previewWidth);
        }
        placeLink();
    }
    if (shortened != wasShortened) {
        updateGeometry();
    }
    update();
}

int ReferenceTextPanel::shortenedHeight() const {
    // With a threshold of 60 this is 2 + 8 + 60 + 8 = 78 plus the link's height, which leaves room
    // for the link where placeLink puts it.
    return 2 * kBorder + 2 * kPreviewVerticalInset + threshold_ + link_->sizeHint().height()
           + kLinkBottomGap;
}

void ReferenceTextPanel::placeLink() {
    const QSize size = link_->sizeHint();
    const QRect preview = previewRect();
    // QRect's bottom is the last row inside, hence the 1: a preview from 5 with height 60 ends at
    // 64, and the link starts at 69.
    link_->setGeometry(preview.left(), preview.bottom() + 1 + kPreviewVerticalInset, size.width(),
                       size.height());
}

void ReferenceTextPanel::paintPreview(QPainter& painter) {
    const QRect area = previewRect();
    if (area.isEmpty()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The fade needs a separate image, since applied to the panel directly it would also wipe out
    // the white box. The image is sized in device pixels to stay sharp: 302 by 60 becomes 604 by
    // 120 at a ratio of 2.
    QImage faded(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    faded.setDevicePixelRatio(ratio);
    faded.fill(Qt::transparent);
    {
        QPainter onImage(&faded);
        preview_.drawContents(&onImage, QRect(QPoint(0, 0), area.size()));
        QLinearGradient fade(0, 0, 0, area.height());
        fade.setColorAt(0, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        // Keeps the drawn text in proportion to the gradient's alpha: full at the top, gone at the
        // bottom.
        onImage.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        onImage.fillRect(QRect(QPoint(0, 0), area.size()), fade);
    }
    painter.drawImage(area.topLeft(), faded);
}

}  // namespace quillmere
