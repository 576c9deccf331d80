#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace tarnwell {

// Holds one child at a width that, once set, changes over 300 ms rather than at once.
class AnimatedMenuContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;

    explicit AnimatedMenuContainer(QWidget* parent = nullptr);

    void setChild(QWidget* child);
    // The first width is taken at once; later ones are animated to.
    void setTargetWidth(int width);
    int targetWidth() const { return target_; }

signals:
    void widthChanged(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidth(int width);

    QWidget* child_ = nullptr;
    QVariantAnimation animation_;
    int target_ = -1;
};

}  // namespace tarnwell
