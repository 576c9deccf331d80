/*
 * Gives QPainter a device on which nothing is drawn, while each drawing call that reaches the
 * engine adds one to a count. The device keeps a single engine for its whole life and hands it to
 * each painter, so drawCalls() is the total since construction. Its metrics describe a 96 dpi
 * screen of the given size.
 */
#include "support/counting_paint_device.h"

namespace tarnwell::mapview::testing {
namespace {

class CountingPaintEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating those an engine lacks, which would
    // change the calls being counted.
    CountingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // QPainter does not start painting on an engine whose begin returns false.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // Counts calls, not shapes: one call with ten rectangles adds one.
    void drawRects(const QRectF*, int) override { ++calls; }
    void drawLines(const QLineF*, int) override { ++calls; }
    void drawEllipse(const QRectF&) override { ++calls; }
    void drawPath(const QPainterPath&) override { ++calls; }
    void drawPoints(const QPointF*, int) override { ++calls; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++calls; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++calls; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++calls; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++calls; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++calls;
    }

    int calls = 0;
};

}  // namespace

CountingPaintDevice::CountingPaintDevice(QSize size)
    : size_(size), engine_(std::make_unique<CountingPaintEngine>()) {
}

CountingPaintDevice::~CountingPaintDevice() = default;

QPaintEngine* CountingPaintDevice::paintEngine() const {
    return engine_.get();
}

int CountingPaintDevice::drawCalls() const {
    // The cast holds because the constructor stores no other engine type.
    return static_cast<CountingPaintEngine*>(engine_.get())->calls;
}

int CountingPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            // Four pixels to the millimetre, so a width of 800 reports 200 mm, close to 96 dpi.
            return size_.width() / 4;
        case PdmHeightMM:
            return size_.height() / 4;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace tarnwell::mapview::testing
