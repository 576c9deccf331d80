#pragma once

#include "i_value_widget.h"
#include "mapview/lat_lng.h"

namespace tarnwell {

// A still map of one point in the current basemap with its credits, 400 high and as wide as
// the row: no gesture moves it and no marker is drawn.
class MapValueWidget : public IValueWidget {
public:
    static constexpr int kHeight = 400;

    MapValueWidget(mapview::LatLng point, double zoom, QString description = {})
        : IValueWidget(std::move(description)), point_(point), zoom_(zoom) {}

    const mapview::LatLng& point() const { return point_; }
    double zoom() const { return zoom_; }

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;

private:
    mapview::LatLng point_;
    double zoom_;
};

}  // namespace tarnwell
