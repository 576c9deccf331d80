#pragma once

#include <QObject>
#include <optional>

#include "mapview/device_position.h"

namespace tarnwell::mapview {

// Where the map learns the device's position: the last one known and every one after it. The
// canvas knows no more of where they come from.
class PositionSource : public QObject {
    Q_OBJECT

public:
    explicit PositionSource(QObject* parent = nullptr) : QObject(parent) {}

    // None until the source has had a fix.
    virtual std::optional<DevicePosition> lastKnownPosition() const = 0;

signals:
    // Note: a source passes on what it is given; readers drop the positions they cannot use.
    void positionUpdated(const tarnwell::mapview::DevicePosition& position);
};

}  // namespace tarnwell::mapview
