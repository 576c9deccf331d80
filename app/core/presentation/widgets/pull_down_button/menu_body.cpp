/*
 * Stacks the built entries in a scroll area and paints the separators' hairlines on an overlay
 * above them. The constructor builds the rows and keeps them in rows_, and paintHairlines() later
 * walks that list to find where each line goes. The overlay is a child of the viewport, not of the
 * content, so it stays in place while the rows move and has to be repainted when the list scrolls.
 */
#include "menu_body.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

const QString kScrollbarStyle = QStringLiteral(
    "QScrollBar:vertical { width: 3px; margin: 3px 0 3px 0; background: transparent; }"
    "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 90); border-radius: 1.5px; "
    "min-height: 18px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");

}  // namespace

MenuBody::MenuBody(std::vector<PullDownMenuEntry> entries, QWidget* parent)
    : QScrollArea(parent), content_(new QWidget), hairlines_(nullptr) {
    setObjectName(QStringLiteral("menuBody"));
    setAccessibleName(QStringLiteral("Pull-Down menu"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(kScrollbarStyle);
    // The panel's background shows through the list.
    for (QWidget* layer : {static_cast<QWidget*>(this), viewport(), content_}) {
        QPalette clear = layer->palette();
        clear.setColor(QPalette::Window, Qt::transparent);
        clear.setColor(QPalette::Base, Qt::transparent);
        layer->setPalette(clear);
        layer->setAutoFillBackground(false);
    }
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties content_'s minimum size to that of its rows, so the resizable scroll area scrolls
    // instead of squeezing them.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    for (const PullDownMenuEntry& entry : MenuSeparators::wrapVerticalList(std::move(entries))) {
        // Both alternatives of the variant offer build(parent), so one generic call makes either
        // kind of row.
        QWidget* row = std::visit([this](const auto& e) { return e.build(content_); }, entry);
        layout->addWidget(row);
        rows_ << row;
    }
    setWidget(content_);
    setWidgetResizable(true);
    hairlines_ = new QWidget(viewport());
    // The overlay covers the whole viewport, so presses must pass through it to reach the rows.
    hairlines_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hairlines_->installEventFilter(this);
    // The bar shows while the list scrolls and goes once it has rested.
    scrollbarFade_.setSingleShot(true);
    scrollbarFade_.setInterval(kScrollbarFadeDelayMs);
    connect(&scrollbarFade_, &QTimer::timeout, this,
            [this] { setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Starting a running timer restarts it, so the delay counts from the last movement.
        scrollbarFade_.start();
        hairlines_->update();
    });
}

int MenuBody::contentHeight() const {
    // Asks the layout and not the widget, whose height may be stretched to fill the viewport.
    return content_->layout()->sizeHint().height();
}

void MenuBody::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // No layout manages the overlay, so its size and its place on top are kept up here.
    hairlines_->setGeometry(viewport()->rect());
    hairlines_->raise();
}

bool MenuBody::eventFilter(QObject* watched, QEvent* event) {
    // The overlay is a plain QWidget, so its painting is done from this filter; returning true
    // ends the event here.
    if (watched == hairlines_ && event->type() == QEvent::Paint) {
        paintHairlines();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

// One physical pixel at each separator's place, over the boundary of the rows either side.
void MenuBody::paintHairlines() {
    QPainter painter(hairlines_);
    const qreal pixel = 1.0 / hairlines_->devicePixelRatioF();
    for (const QWidget* row : rows_) {
        if (!MenuSeparators::isSeparator(row)) {
            continue;
        }
        // Mapping to the viewport takes in the scroll offset. With y at 44 and a pixel ratio of 2,
        // the line fills 43.5 to 44.
        const double y = row->mapTo(viewport(), QPoint(0, 0)).y();
        painter.fillRect(QRectF(0, y - pixel, hairlines_->width(), pixel),
                         MenuSeparators::colorOf(row));
    }
}

}  // namespace tarnwell
