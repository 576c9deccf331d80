#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

namespace tarnwell {

// The panel's rounded background. A translucent colour shows what lies behind, blurred and more
// saturated, under it; an opaque one hides it.
class MenuDecoration : public QWidget {
    Q_OBJECT
public:
    MenuDecoration(QColor backgroundColor, double borderRadius, QWidget* parent = nullptr);

    void setChild(QWidget* child);
    // What lies behind the panel, as it was before the menu opened; filtered here when the
    // background lets it through.
    void setBackdrop(const QImage& behind, bool darkTheme);
    bool usesBackdrop() const;
    const QImage& filteredBackdrop() const { return backdrop_; }

    // The rounded outline in the coordinates of a view inside the panel.
    QPainterPath shapeIn(const QWidget* view) const;
    static const MenuDecoration* of(const QWidget* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor backgroundColor_;
    double borderRadius_;
    QImage backdrop_;
    QWidget* child_ = nullptr;
};

}  // namespace tarnwell
