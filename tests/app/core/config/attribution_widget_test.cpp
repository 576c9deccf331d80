/*
 * Checks the credits widget as a child of a map area: where it sits and how it scales when that
 * area is resized, which credits it shows, and what a click on them opens. The current basemap is
 * global state in MapConstants, while TileCubit only announces that it changed. A test therefore
 * sets the tile layer first and calls changeTile() afterwards, and the fixture puts the satellite
 * map back around each test.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/service_locator.h"
#include "support/app_fonts_once.h"
#include "support/recording_url_opener.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

// The credits over a map area of a root view that provides the tile holder.
class AttributionWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::loadAppFontsOnce();
        // Set before the widget is built, because its first credits come from the layer current at
        // that moment.
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        sl().reset();
        sl().registerLazySingleton<TileCubit>([] { return std::make_shared<TileCubit>(); });
        root_ = std::make_unique<QWidget>();
        (new TopLevelBlocs(root_.get()))->provide<TileCubit>();
        map_ = new QWidget(root_.get());
        map_->setGeometry(0, 0, 800, 300);
        attribution_ = new AttributionWidget(map_);
        root_->resize(800, 300);
        root_->show();
    }
    void TearDown() override {
        // Deleting the root also deletes the map area and the credits, its Qt children, so map_
        // and attribution_ must not be used after this. The widgets go before the locator lets go
        // of the tile holder.
        root_.reset();
        sl().reset();
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
    }

    std::unique_ptr<QWidget> root_;
    QWidget* map_ = nullptr;
    AttributionWidget* attribution_ = nullptr;
};

TEST_F(AttributionWidgetTest, SitsAtTheBottomCentreShrunkToFitAndNeverEnlarged) {
    const QRect natural = attribution_->geometry();
    EXPECT_EQ(attribution_->scale(), 1.0);
    EXPECT_NEAR(natural.center().x(), 400, 1);
    // QRect::bottom() lies one less than the true edge, hence the added 1. The edge belongs at
    // 284, 16 above the bottom of the 300 high area.
    EXPECT_NEAR(natural.bottom() + 1, 300 - 16, 1);
    EXPECT_EQ(natural.height(), 20);

    map_->resize(150, 300);
    EXPECT_LT(attribution_->scale(), 1.0);
    EXPECT_GE(attribution_->x(), 8);
    // The right edge may reach 142, which leaves the margin of 8, plus one pixel for rounding.
    EXPECT_LE(attribution_->geometry().right() + 1, 150 - 8 + 1);
    EXPECT_NEAR(attribution_->geometry().center().x(), 75, 1);

    map_->resize(1600, 300);
    // Twice the original width gives more room, yet the scale stops at 1.0 and the size is the
    // natural one again.
    EXPECT_EQ(attribution_->scale(), 1.0);
    EXPECT_EQ(attribution_->size(), natural.size());
}

TEST_F(AttributionWidgetTest, ShowsTheCreditsOfTheBasemapCurrentAtEachTileState) {
    ASSERT_EQ(attribution_->pieces().size(), 4);
    const int satelliteWidth = attribution_->width();
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
    // Still the four satellite credits: a new tile layer alone does not reach the widget until
    // changeTile() emits a state.
    EXPECT_EQ(attribution_->pieces().size(), 4);
    sl().get<TileCubit>()->changeTile();
    EXPECT_EQ(attribution_->pieces(),
              AttributionWidget::getAttributionText(MapConstants::streetMapAttribution()));
    EXPECT_NE(attribution_->width(), satelliteWidth);
}

TEST_F(AttributionWidgetTest, ATapOnALinkAndItsSeparatorOpensItsAddress) {
    testing::RecordingUrlOpener opener(false);
    const std::vector<QString>& opened = opener.opened;
    // A plain credit opens nothing.
    QTest::mouseClick(attribution_, Qt::LeftButton, {},
                      attribution_->pieceRect(1).center().toPoint());
    // Time for a wrong opening to come, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_TRUE(opened.empty());

    // One pixel inside the right edge of the first piece lies on the separator after "Esri", not
    // on the name, so this click proves that the separator belongs to the link.
    const QRectF link = attribution_->pieceRect(0);
    QTest::mouseClick(attribution_, Qt::LeftButton, {},
                      QPointF(link.right() - 1, link.center().y()).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return !opened.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(opened.front(), *MapConstants::satelliteMapAttribution().front().url);
    // The refusal changes nothing on screen.
    EXPECT_EQ(attribution_->pieces().size(), 4);
}

}  // namespace
}  // namespace tarnwell
