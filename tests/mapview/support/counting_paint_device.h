#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <memory>

namespace tarnwell::mapview::testing {

// A paint device that draws nothing and counts the drawing calls made on it.
class CountingPaintDevice : public QPaintDevice {
public:
    explicit CountingPaintDevice(QSize size);
    ~CountingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    int drawCalls() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<QPaintEngine> engine_;
};

}  // namespace tarnwell::mapview::testing
