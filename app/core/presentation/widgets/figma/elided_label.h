#pragma once

#include <QWidget>

namespace tarnwell {

// One line of plain text that ends in an ellipsis when its width runs out. It asks for the width
// of the whole text and can shrink to nothing.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(QString text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // The text as drawn at the current width.
    QString displayedText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace tarnwell
