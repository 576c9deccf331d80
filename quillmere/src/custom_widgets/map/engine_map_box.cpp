/*
 * Builds a padded map widget whose map view sits in a column layout, with the basemap as its first
 * layer and an attribution view made over it. Events of the map view are narrowed to the widget's
 * own signals, and the animated controller exists only once something asks for it. The rounded
 * background is painted by the widget itself, so the padding shows it around the map.
 */
#include "quillmere/src/custom_widgets/map/engine_map_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/map/engine_attribution_view.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

EngineMapBox::EngineMapBox(const MapSettings& settings, std::shared_ptr<const EngineTheme> theme,
                           mv::MapOptions options, int boxPadding, QWidget* parent)
    : QWidget(parent), view_(new mv::MapView(std::move(options), this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    column->addWidget(view_);
    view_->layers().add(std::make_unique<EngineBasemapLayer>(settings));
    attribution_ = EngineAttributionView::create(settings, view_, std::move(theme));
    connect(view_, &mv::MapView::mapEvent, this, [this](const mv::MapEvent& event) {
        if (event.kind == mv::MapEventKind::Tap) {
            emit tapped();
        } else if (event.kind == mv::MapEventKind::NonRotatedSizeChange) {
            emit resized();
        }
    });
    connect(view_, &mv::MapView::mapReady, this, &EngineMapBox::ready);
}

EngineMapBox::~EngineMapBox() {
    // Members go before QWidget deletes its children, so the controller is disposed while view_
    // still exists.
    if (controller_) {
        controller_->dispose();
    }
}

void EngineMapBox::setBoxColor(QColor color) {
    boxColor_ = color;
    update();
}

mv::AnimatedMapController& EngineMapBox::controller() {
    if (!controller_) {
        controller_ = std::make_unique<mv::AnimatedMapController>(view_);
    }
    return *controller_;
}

void EngineMapBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), kBoxRadius, kBoxRadius);
    painter.fillPath(box, boxColor_);
}

}  // namespace quillmere
