/*
 * Grabs a map view as an image to check the order in which a layer group paints, and how that
 * changes when layers are inserted, replaced or removed. A second test puts a group inside the
 * view's own group and follows repaint requests upwards and painting downwards.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include "mapview/layer_group.h"
#include "mapview/map_view.h"
#include "support/graticule_layer.h"

namespace tarnwell::mapview {
namespace {

// Fills a band of the view in one colour and counts its paints.
class BandLayer : public MapLayer {
public:
    BandLayer(QColor color, QRectF band) : color_(color), band_(band) {}
    void paint(QPainter& painter, const MapCamera&) override {
        ++paints;
        painter.fillRect(band_, color_);
    }
    int paints = 0;

private:
    QColor color_;
    QRectF band_;
};

QColor colourAt(MapView& view, QPoint point) {
    // grab() renders the view at once, without waiting for a paint event. The point counts in
    // image pixels, which match view coordinates at a pixel ratio of 1.
    return view.grab().toImage().pixelColor(point);
}

TEST(LayerGroupTest, PaintsItsLayersBottomToTopOverTheBackground) {
    MapView view(MapOptions{.backgroundColor = Qt::white});
    view.resize(200, 100);
    view.show();
    // Red covers x 0 to 120 and blue 80 to 120, so x = 100 shows which of them is on top, and x =
    // 180 shows the background.
    view.layers().add(std::make_unique<BandLayer>(Qt::red, QRectF(0, 0, 120, 100)));
    MapLayer* blue =
        view.layers().add(std::make_unique<BandLayer>(Qt::blue, QRectF(80, 0, 40, 100)));
    EXPECT_EQ(colourAt(view, {10, 50}), QColor(Qt::red));
    EXPECT_EQ(colourAt(view, {100, 50}), QColor(Qt::blue));
    EXPECT_EQ(colourAt(view, {180, 50}), QColor(Qt::white));

    // A layer put below the others shows only where they leave room.
    view.layers().insert(0, std::make_unique<BandLayer>(Qt::green, QRectF(0, 0, 200, 100)));
    EXPECT_EQ(colourAt(view, {180, 50}), QColor(Qt::green));
    EXPECT_EQ(colourAt(view, {100, 50}), QColor(Qt::blue));

    EXPECT_TRUE(view.layers().replace(
        blue, std::make_unique<BandLayer>(Qt::black, QRectF(80, 0, 40, 100))));
    EXPECT_EQ(colourAt(view, {100, 50}), QColor(Qt::black));
    // The replacement took over blue's place at index 2, above green and red, so removing it
    // uncovers red. Blue itself left with replace(), and removing it again reports false.
    EXPECT_TRUE(view.layers().remove(view.layers().at(2)));
    EXPECT_EQ(colourAt(view, {100, 50}), QColor(Qt::red));
    EXPECT_FALSE(view.layers().remove(blue));
}

TEST(LayerGroupTest, GroupsNestAndPassOnRepaintRequestsAndThePixelRatio) {
    MapView view;
    view.resize(200, 100);
    view.show();
    auto group = std::make_unique<LayerGroup>();
    auto* graticule = static_cast<testing::GraticuleLayer*>(
        group->add(std::make_unique<testing::GraticuleLayer>()));
    view.layers().add(std::move(group));
    // The spy sits on the outermost group, so the request has to pass through the inner one, and
    // exactly once.
    QSignalSpy repaints(&view.layers(), &MapLayer::repaintRequested);
    graticule->requestRepaint();
    EXPECT_EQ(repaints.count(), 1);
    view.grab();
    EXPECT_GE(graticule->paints, 1);
    EXPECT_EQ(graticule->ratio_, view.devicePixelRatioF());
}

}  // namespace
}  // namespace tarnwell::mapview
