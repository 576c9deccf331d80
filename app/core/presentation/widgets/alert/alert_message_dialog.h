#pragma once

#include <QFrame>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace tarnwell {

// A message without a title on a white card: a purple close cross at the top-right corner, the
// text with 24 at its sides, and "OK" at the end. The cross and "OK" close it through its page
// host. The text is shown as typed, never as markup.
class AlertMessageDialog final : public QFrame {
    Q_OBJECT
public:
    static inline const QString kOk = QStringLiteral("OK");
    static constexpr int kWidth = 320;
    static constexpr int kTextPadding = 24;
    static constexpr int kRadius = 4;

    explicit AlertMessageDialog(const QString& message, QWidget* parent = nullptr);

    QLabel* messageLabel() const { return message_; }
    QAbstractButton* closeButton() const { return close_; }
    QPushButton* okButton() const { return ok_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void close();

    QLabel* message_;
    QAbstractButton* close_;
    QPushButton* ok_;
};

}  // namespace tarnwell
