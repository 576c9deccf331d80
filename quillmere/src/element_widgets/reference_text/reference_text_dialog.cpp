/*
 * Covers the form's window with a dimmed, frameless dialog and centres a box with the read-only
 * text in it. The window's moves and resizes, seen through an event filter, and the dialog's own
 * resizes end in placeBox, which lays the document out at the box's inner width and takes the
 * box's height from the result.
 */
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/safe_html_document.h"

namespace quillmere {

namespace {

constexpr double kMostHeightShare = 0.8;
constexpr int kBoxPadding = 16;
// The dimmed form around the box.
const QColor kBarrier(0, 0, 0, 138);

}  // namespace

ReferenceTextDialog* ReferenceTextDialog::open(const QString& html, QWidget* over) {
    auto* dialog = new ReferenceTextDialog(html, over);
    // Returns at once, unlike exec, so the caller gets a dialog that is still open. The class name
    // is needed because the static open hides the inherited one.
    dialog->QDialog::open();
    return dialog;
}

ReferenceTextDialog::ReferenceTextDialog(const QString& html, QWidget* over)
    : QDialog(over ? over->window() : nullptr, Qt::FramelessWindowHint | Qt::Dialog),
      over_(over ? over->window() : nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the form show through the half-transparent barrier, which an opaque window would hide.
    setAttribute(Qt::WA_TranslucentBackground);
    box_ = new QFrame(this);
    box_->setObjectName(QStringLiteral("referenceTextBox"));
    box_->setStyleSheet(
        QStringLiteral("#referenceTextBox { background: white; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    document_ = new SafeHtmlDocument(this);
    document_->setLimitedHtml(html);
    view_ = new QTextEdit(box_);
    view_->setDocument(document_);
    view_->setReadOnly(true);
    // Selecting is all a reader can do: links are neither followed nor opened.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(view_);
    if (over_) {
        over_->installEventFilter(this);
    }
    followWindow();
}

const SafeHtmlDocument& ReferenceTextDialog::document() const {
    return *document_;
}

QMargins ReferenceTextDialog::marginsFor(const QSize& window) {
    // A square window counts as portrait.
    const bool landscape = window.width() > window.height();
    return landscape ? QMargins(168, 16, 168, 16) : QMargins(16, 16, 16, 16);
}

bool ReferenceTextDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == over_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        followWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void ReferenceTextDialog::mousePressEvent(QMouseEvent* event) {
    if (!box_->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void ReferenceTextDialog::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kBarrier);
}

void ReferenceTextDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeBox();
}

void ReferenceTextDialog::followWindow() {
    if (over_) {
        // The dialog is a window of its own, so its place must be given in screen coordinates.
        setGeometry(QRect(over_->mapToGlobal(QPoint(0, 0)), over_->size()));
    }
    placeBox();
}

void ReferenceTextDialog::placeBox() {
    const QRect inside = rect().marginsRemoved(marginsFor(size()));
    const int textWidth = qMax(0, inside.width() - 2 * kBoxPadding);
    // The width must be set before the height is read, since the height follows from the line
    // breaks. In a 1000 by 600 window the area inside the margins is 664 by 568 and the text is
    // 632 wide. A text 700 high wants 736, is held to 480 (80% of 600), and the box starts at 16 +
    // (568 - 480) / 2 = 60.
    document_->setTextWidth(textWidth);
    const int wanted = qCeil(document_->size().height()) + 2 * kBoxPadding + 4;
    const int most = qMin(inside.height(), qRound(height() * kMostHeightShare));
    const int boxHeight = qMax(0, qMin(wanted, most));
    box_->setGeometry(inside.left(), inside.top() + (inside.height() - boxHeight) / 2,
                      inside.width(), boxHeight);
}

}  // namespace quillmere
