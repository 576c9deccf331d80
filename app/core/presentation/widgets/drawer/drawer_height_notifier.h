#pragma once

#include <QObject>

namespace tarnwell {

// The measured height of the drawer's header, 350 until measured.
class DrawerHeightNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr double kInitialHeight = 350;

    using QObject::QObject;

    double height() const { return height_; }
    // Stores the height and tells the listeners, only when it differs.
    void setDrawerHeight(double height);
    void resetDrawerHeight();

signals:
    void changed();

private:
    double height_ = kInitialHeight;
};

}  // namespace tarnwell
