#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace tarnwell {

// A modal alert over a view: a dimmed barrier with a card holding a title, a message and one
// default action that closes it: Enter presses it wherever the focus is inside the alert. A tap
// on the barrier closes it too.
class AlertOverlay : public QWidget {
    Q_OBJECT
public:
    AlertOverlay(const QString& title, const QString& message, const QString& action,
                 QWidget* host);

    QPushButton* actionButton() const { return action_; }
    QWidget* card() const { return card_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();

    QWidget* card_;
    QPushButton* action_;
    QPointer<QWidget> host_;
};

}  // namespace tarnwell
