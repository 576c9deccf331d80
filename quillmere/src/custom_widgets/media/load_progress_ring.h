#pragma once

#include <QColor>
#include <QWidget>

namespace quillmere {

// A small ring that fills clockwise with the share of a photo read so far, 20 logical pixels
// across.
class LoadProgressRing final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 20;

    explicit LoadProgressRing(QColor color, QWidget* parent = nullptr);

    // From 0 to 1; values beyond are held at the ends.
    void setProgress(double progress);
    double progress() const { return progress_; }

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    double progress_ = 0;
};

}  // namespace quillmere
