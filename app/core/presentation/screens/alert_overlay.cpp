/*
 * Lays a dimming layer over the whole host widget, with a centred card that carries the texts and
 * the button. The constructor shows the alert at once and gives the button the focus; from then on
 * an event filter keeps the layer at the host's size. The button, Enter and a press outside the
 * card all lead to dismiss, which signals first and then closes the alert.
 */
#include "alert_overlay.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

constexpr int kCardWidth = 270;
// Alpha 0x33 is 51 of 255, so the host shows through under 20 % black.
const QColor kBarrier(0, 0, 0, 0x33);
const QColor kActionBlue(0x00, 0x7A, 0xFF);

}  // namespace

// The member order counts: card_ is created before action_, which takes it as its parent.
AlertOverlay::AlertOverlay(const QString& title, const QString& message, const QString& action,
                           QWidget* host)
    : QWidget(host), card_(new QFrame(this)), action_(new QPushButton(action, card_)), host_(host) {
    setObjectName(QStringLiteral("alertOverlay"));
    // Closing also deletes the alert, so a pointer to it must not be used beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    card_->setObjectName(QStringLiteral("alertCard"));
    card_->setFixedWidth(kCardWidth);
    // The rules select by object name, so renaming a widget drops its style. %1 becomes #007aff.
    card_->setStyleSheet(
        QStringLiteral(
            "#alertCard { background-color: rgba(248, 248, 248, 240); border-radius: 14px; }"
            "#alertTitle { font-size: 17px; font-weight: 600; color: black; }"
            "#alertMessage { font-size: 13px; color: black; }"
            "#alertAction { font-size: 17px; font-weight: 600; border: none; "
            "border-top: 1px solid #C8C7CC; padding: 10px; background: transparent; color: %1; }")
            .arg(kActionBlue.name()));

    auto* heading = new QLabel(title, card_);
    heading->setObjectName(QStringLiteral("alertTitle"));
    // Titles and messages carry outside text: shown as typed, never as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(message, card_);
    text->setObjectName(QStringLiteral("alertMessage"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    action_->setObjectName(QStringLiteral("alertAction"));
    action_->setDefault(true);
    action_->setCursor(Qt::PointingHandCursor);
    connect(action_, &QPushButton::clicked, this, &AlertOverlay::dismiss);

    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(0, 19, 0, 0);
    cardLayout->setSpacing(4);
    cardLayout->addWidget(heading);
    cardLayout->addWidget(text);
    cardLayout->addSpacing(15);
    cardLayout->addWidget(action_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card_, 0, Qt::AlignCenter);

    // A child widget does not follow its parent's size by itself; the filter lets the alert see
    // the host's resize events.
    host->installEventFilter(this);
    setGeometry(host->rect());
    raise();
    show();
    action_->setFocus();
}

bool AlertOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) {
        setGeometry(host_->rect());
    }
    // The base class returns false, so the host still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void AlertOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        action_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlertOverlay::mousePressEvent(QMouseEvent* event) {
    // The press position and the card's geometry are both relative to the alert, so they compare
    // directly.
    if (!card_->geometry().contains(event->position().toPoint())) {
        dismiss();
    }
    // Accepted for a press on the card too; otherwise Qt would pass it on to the host underneath.
    event->accept();
}

void AlertOverlay::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kBarrier);
}

void AlertOverlay::dismiss() {
    // Emitted before closing, while the alert is still intact for its listeners.
    emit closed();
    close();
}

}  // namespace tarnwell
