#pragma once

#include <QWidget>

namespace tarnwell {

// The data management tab: the synchronisation management of the data feature. It is given the
// tab's app menu bar like every tab screen, but its selection page brings a bar of its own and
// the run pages show none, so the one given is let go.
class DeviceDataSettings : public QWidget {
    Q_OBJECT
public:
    explicit DeviceDataSettings(QWidget* appMenuBar, QWidget* parent = nullptr);
};

}  // namespace tarnwell
