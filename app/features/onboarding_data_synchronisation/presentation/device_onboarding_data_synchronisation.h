#pragma once

#include <QWidget>

namespace tarnwell {

// The first-run synchronisation screen: what a registered user sees until a first
// synchronisation has stored data. The synchronisation itself is not part of it yet.
class DeviceOnboardingDataSynchronisation : public QWidget {
    Q_OBJECT
public:
    explicit DeviceOnboardingDataSynchronisation(QWidget* parent = nullptr);
};

}  // namespace tarnwell
