#pragma once

#include <QWidget>

namespace tarnwell {

// The grab bar at the top of the drawer: a short, thin, rounded grey bar (wider on a tablet in
// portrait). It only shows that the sheet can be dragged; the drag itself is the drawer's.
class DrawerHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{40, 4};
    static constexpr QSize kTabletPortraitSize{64, 5};

    explicit DrawerHandle(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnwell
