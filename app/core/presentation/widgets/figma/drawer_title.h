#pragma once

#include "i_title.h"

namespace tarnwell {

// A page's title: bold Montserrat, 16 (20 on a tablet in portrait) times the system text scale,
// in the value colour; it wraps, and what does not fit is clipped. It follows the window it lies
// in.
class DrawerTitle : public ITitle {
    Q_OBJECT
public:
    explicit DrawerTitle(const QString& title, QWidget* parent = nullptr);

    QString title() const { return text(); }

private:
    void restyle();
};

}  // namespace tarnwell
