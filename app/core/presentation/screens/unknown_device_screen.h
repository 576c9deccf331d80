#pragma once

#include <QWidget>

namespace tarnwell {

// Shown for a device class that has no variant.
class UnknownDeviceScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("Unknown device type.");

    explicit UnknownDeviceScreen(QWidget* parent = nullptr);
};

}  // namespace tarnwell
