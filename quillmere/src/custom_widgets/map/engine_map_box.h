#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "mapview/animated_map_controller.h"
#include "mapview/map_options.h"
#include "mapview/map_view.h"
#include "quillmere/src/api/map_settings.h"

namespace quillmere {

struct EngineTheme;

// A small map of a form: a map view inside a box of corner radius 8 in the box colour, with the
// engine's basemap at the bottom and the settings' attribution view over it. Its kinds add their
// layers on top of the basemap. Taps signal tapped; the map view's first layout signals ready,
// and each later change of its size resized.
class EngineMapBox : public QWidget {
    Q_OBJECT

public:
    static constexpr double kBoxRadius = 8;

    EngineMapBox(const MapSettings& settings, std::shared_ptr<const EngineTheme> theme,
                 tarnwell::mapview::MapOptions options, int boxPadding, QWidget* parent = nullptr);
    ~EngineMapBox() override;

    void setBoxColor(QColor color);
    QColor boxColor() const { return boxColor_; }
    tarnwell::mapview::MapView* mapView() const { return view_; }
    QWidget* attributionView() const { return attribution_; }
    // Made on first use; disposed with the box.
    tarnwell::mapview::AnimatedMapController& controller();

signals:
    void tapped();
    void ready();
    // The map view took another size after it was ready (the form settled its layout).
    void resized();

protected:
    // Adds a layer on top of those there; returns it, owned by the map view.
    template <typename Layer>
    Layer* addLayer(std::unique_ptr<Layer> layer) {
        return static_cast<Layer*>(view_->layers().add(std::move(layer)));
    }
    void paintEvent(QPaintEvent* event) override;

private:
    QColor boxColor_ = Qt::black;
    tarnwell::mapview::MapView* view_;
    QPointer<QWidget> attribution_;
    std::unique_ptr<tarnwell::mapview::AnimatedMapController> controller_;
};

}  // namespace quillmere
