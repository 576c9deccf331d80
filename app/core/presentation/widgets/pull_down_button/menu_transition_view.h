#pragma once

#include <QPixmap>
#include <QWidget>

namespace tarnwell {

class RoutePullDownMenu;

// What the menu shows while it opens or closes: a picture of the panel scaled about its
// alignment point and revealed from the top, faded by the route's clamped value.
class MenuTransitionView : public QWidget {
    Q_OBJECT
public:
    MenuTransitionView(RoutePullDownMenu* menu, QWidget* parent);

    // Takes a new picture of the panel, as it stands.
    void capture();
    // Follows the panel's progress.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoutePullDownMenu* menu_;
    QPixmap snapshot_;
};

}  // namespace tarnwell
