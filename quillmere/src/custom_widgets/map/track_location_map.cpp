#include "quillmere/src/custom_widgets/map/track_location_map.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "mapview/lat_lng_bounds.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

mv::MapOptions trackMapOptions(const std::vector<mv::LatLng>& points, double maxZoom) {
    mv::MapOptions options;
    options.minZoom = TrackLocationMap::kMinZoom;
    options.maxZoom = maxZoom;
    options.interactive = false;
    if (points.empty()) {
        options.initialZoom = TrackLocationMap::kMinZoom;
        return options;
    }
    options.initialCenter = mv::LatLngBounds::fromPoints(points).center();
    options.initialZoom = TrackLocationMap::kStartZoom;
    return options;
}

std::vector<mv::LatLng> pointsOfTracks(const std::vector<Track>& tracks) {
    std::vector<mv::LatLng> points;
    for (const Track& track : tracks) {
        for (const LatLng& point : track) {
            points.push_back({point.latitude, point.longitude});
        }
    }
    return points;
}

}  // namespace

TrackLocationMap::TrackLocationMap(const MapSettings& settings,
                                   std::shared_ptr<const EngineTheme> theme,
                                   std::vector<Track> tracks, QWidget* parent)
    : QWidget(parent),
      tracks_(std::move(tracks)),
      lineColor_(lineColor(theme ? *theme : EngineTheme())),
      maxZoom_(settings.maxZoom),
      view_(new mv::MapView(trackMapOptions(pointsOfTracks(tracks_), settings.maxZoom), this)) {
    setObjectName(QStringLiteral("trackLocationMap"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    column->addWidget(view_);
    view_->layers().add(std::make_unique<EngineBasemapLayer>(settings));
    polylines_ = static_cast<mv::PolylineLayer*>(
        view_->layers().add(std::make_unique<mv::PolylineLayer>(polylinesOf(tracks_))));
    if (settings.attributionView) {
        ElementContext where(view_, QSizeF(size()), theme);
        attribution_ =
            ElementWidgetView::widgetOf(settings.attributionView(where), QString(), view_);
        if (attribution_ && attribution_->parentWidget() != view_) {
            attribution_->setParent(view_);
        }
        if (attribution_) {
            attribution_->show();
        }
    }
    connect(view_, &mv::MapView::mapEvent, this, [this](const mv::MapEvent& event) {
        if (event.kind == mv::MapEventKind::Tap) {
            emit tapped();
        }
    });
    connect(view_, &mv::MapView::mapReady, this, &TrackLocationMap::ready);
}

TrackLocationMap::~TrackLocationMap() {
    if (controller_) {
        controller_->dispose();
    }
}

QColor TrackLocationMap::lineColor(const EngineTheme& theme) {
    return theme.focusedInputBorder.value_or(kDefaultLineColor);
}

void TrackLocationMap::setBoxColor(QColor color) {
    boxColor_ = color;
    update();
}

void TrackLocationMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kBoxRadius, kBoxRadius);
    painter.fillPath(box, boxColor_);
}

void TrackLocationMap::setTracks(std::vector<Track> tracks) {
    tracks_ = std::move(tracks);
    polylines_->setPolylines(polylinesOf(tracks_));
}

std::vector<mv::LatLng> TrackLocationMap::points() const {
    return pointsOfTracks(tracks_);
}

mv::AnimatedMapController& TrackLocationMap::controller() {
    if (!controller_) {
        controller_ = std::make_unique<mv::AnimatedMapController>(view_);
    }
    return *controller_;
}

std::vector<mv::Polyline> TrackLocationMap::polylinesOf(const std::vector<Track>& tracks) const {
    std::vector<mv::Polyline> lines;
    lines.reserve(tracks.size());
    for (const Track& track : tracks) {
        mv::Polyline line;
        line.style.width = kLineWidth;
        line.style.color = lineColor_;
        for (const LatLng& point : track) {
            line.points.push_back({point.latitude, point.longitude});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace quillmere
