#pragma once

#include <QObject>
#include <QString>

#include "quillmere/src/core/position.h"

namespace quillmere {

// The positions of the device as they come, from the moment it is made until it is destroyed,
// which stops them. Signals arrive on the thread that made it.
class IPositionStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IPositionStream() override = default;

signals:
    void positionChanged(const quillmere::Position& position);
    // The stream could not give positions ("permission_denied", "location_services_disabled",
    // ...); later positions may still follow.
    void failed(const QString& code, const QString& message);
};

}  // namespace quillmere
