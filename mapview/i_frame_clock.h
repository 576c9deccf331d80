#pragma once

#include <QObject>

namespace tarnwell::mapview {

// The clock that drives animations: a time in milliseconds and a frame signal while running.
// Tests step a clock of their own.
class IFrameClock : public QObject {
    Q_OBJECT

public:
    explicit IFrameClock(QObject* parent = nullptr) : QObject(parent) {}

    virtual qint64 nowMs() const = 0;
    // Frames arrive between start() and stop().
    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void frame();
};

}  // namespace tarnwell::mapview
