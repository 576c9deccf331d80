#pragma once

#include <QPointer>
#include <QWidget>

namespace quillmere {

// Holds one child centred at the largest size of the given aspect ratio (width ÷ height) that
// fits.
class AspectRatioFrame final : public QWidget {
    Q_OBJECT

public:
    AspectRatioFrame(QWidget* child, double aspectRatio, QWidget* parent = nullptr);

    QWidget* child() const { return child_; }
    void setAspectRatio(double aspectRatio);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChild();

    QPointer<QWidget> child_;
    double aspectRatio_;
};

}  // namespace quillmere
