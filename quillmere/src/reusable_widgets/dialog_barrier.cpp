/*
 * Dims its whole area and keeps one dialog centred in it. The dialog lies in no layout, so
 * placeDialog works out its geometry by hand, both when the barrier is resized and when the dialog
 * asks for a new layout. A press outside the dialog's rectangle runs the dismiss action.
 */
#include "quillmere/src/reusable_widgets/dialog_barrier.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quillmere {

DialogBarrier::DialogBarrier(QWidget* dialog, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), dialog_(dialog), onDismiss_(std::move(onDismiss)) {
    setObjectName(QStringLiteral("dialogBarrier"));
    setAttribute(Qt::WA_NoSystemBackground);
    dialog->setParent(this);
    dialog->installEventFilter(this);
    dialog->show();
}

bool DialogBarrier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && event->type() == QEvent::LayoutRequest) {
        placeDialog();
    }
    return QWidget::eventFilter(watched, event);
}

void DialogBarrier::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (onDismiss_ && dialog_ && !dialog_->geometry().contains(event->position().toPoint())) {
        // The barrier goes with its dialog: nothing of it may run after this.
        const std::function<void()> dismiss = onDismiss_;
        dismiss();
    }
}

void DialogBarrier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kColor);
}

void DialogBarrier::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDialog();
}

void DialogBarrier::placeDialog() {
    if (!dialog_) {
        return;
    }
    // A barrier of 400 by 60 leaves room for 320 by 0: the clamp keeps the height from becoming
    // -20.
    const QSize room = (size() - QSize(2 * kMargin, 2 * kMargin)).expandedTo(QSize(0, 0));
    QSize wanted = dialog_->sizeHint().expandedTo(dialog_->minimumSizeHint());
    wanted = wanted.boundedTo(room);
    // Wrapped text grows taller as its width is cut, so the height is asked for again at the width
    // that was granted.
    if (dialog_->hasHeightForWidth()) {
        wanted.setHeight(qMin(room.height(), dialog_->heightForWidth(wanted.width())));
    }
    QRect area(QPoint(0, 0), wanted);
    area.moveCenter(rect().center());
    dialog_->setGeometry(area);
}

}  // namespace quillmere
