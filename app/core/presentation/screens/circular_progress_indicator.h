#pragma once

#include <QTimer>
#include <QWidget>

namespace tarnwell {

// An indeterminate progress ring: an arc that turns while the view is shown.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgressIndicator(double strokeWidth, QWidget* parent = nullptr);

    double strokeWidth() const { return strokeWidth_; }
    QSize sizeHint() const override { return QSize(36, 36); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double strokeWidth_;
    int angle_ = 0;
    QTimer timer_;
};

}  // namespace tarnwell
