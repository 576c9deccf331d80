#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include "core/config/widgets/tile_layer_widget.h"
#include "dev_server_process.h"
#include "job_location_map_fixture.h"
#include "mapview/map_event.h"
#include "mapview/map_view.h"
#include "mapview/tile_layer.h"
#include "support/app_fonts_once.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {

// Whether a mouse button was released over the widget or one inside it, seen before the widget
// handles it.
class ReleaseWatch : public QObject {
public:
    explicit ReleaseWatch(QWidget& view) : view_(&view) { qApp->installEventFilter(this); }
    ~ReleaseWatch() override { qApp->removeEventFilter(this); }

    bool released = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && view_ != nullptr) {
            auto* widget = qobject_cast<QWidget*>(watched);
            released =
                released || (widget != nullptr && (widget == view_ || view_->isAncestorOf(widget)));
        }
        return false;
    }

private:
    QPointer<QWidget> view_;
};

// A job location map (or a screen that holds one, by the fixture it builds on) on a virtual
// display over the local server's satellite tiles, tapped with real X input from xdotool.
template <typename MapFixture>
class JobLocationDisplayTestOf : public MapFixture {
protected:
    void SetUp() override {
        loadAppFontsOnce();
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        server_.start();
        this->mapsEndpoint_ = server_.baseUrl();
        MapFixture::SetUp();
    }

    // xdotool speaks device pixels, the widgets logical ones.
    static void clickAt(QPoint global) {
        const qreal ratio = qGuiApp->devicePixelRatio();
        QProcess process;
        process.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                       QString::number(qRound(global.x() * ratio)),
                       QString::number(qRound(global.y() * ratio)), QStringLiteral("click"),
                       QStringLiteral("1")});
        ASSERT_TRUE(process.waitForFinished(remainingTestWaitMs()));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    static void waitForTiles(JobLocationMap& map) {
        auto* basemap = dynamic_cast<TileLayerWidget*>(map.mapView()->layers().at(0));
        ASSERT_NE(basemap, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                map.mapView()->repaint();
                auto* raster = dynamic_cast<mapview::TileLayer*>(basemap->basemap());
                return raster != nullptr && raster->pendingCount() == 0;
            },
            remainingTestWaitMs()));
    }

    static QPoint globalOf(JobLocationMap& map, mapview::LatLng at) {
        return map.mapView()->mapToGlobal(map.mapView()->camera().screenPointFor(at)).toPoint();
    }

    // The ids the last tap hit, in id order.
    std::vector<std::int64_t> hitIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& hit : this->tapSelection->state().locations()) {
            ids.push_back(idOf(hit));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // A click at the global point, once the widget there or one inside it has been handed the
    // release: what the click does in the widgets has been done.
    static void clickOn(QWidget& view, QPoint global) {
        ReleaseWatch watch(view);
        clickAt(global);
        ASSERT_TRUE(waitUntil([&watch] { return watch.released; }, "the click delivered"))
            << "to " << nameOf(&view) << "; the point shows "
            << nameOf(QApplication::widgetAt(global));
    }
    static std::string nameOf(const QWidget* widget) {
        if (widget == nullptr) {
            return "no widget";
        }
        return std::string(widget->metaObject()->className()) + " \""
               + widget->objectName().toStdString() + "\"";
    }
    // A click in the middle of the view once it stands still and nothing covers it: a panel
    // that opens or closes beside it or over it may be moving or hiding it.
    static void clickOn(QWidget& view) {
        const auto centre = [&view] {
            return view.mapToGlobal(view.rect().center());
        };
        ASSERT_TRUE(waitUntilSteady(centre, "the place of " + nameOf(&view)));
        ASSERT_TRUE(waitUntil(
            [&] {
                const QWidget* shown = QApplication::widgetAt(centre());
                return shown != nullptr && (shown == &view || view.isAncestorOf(shown));
            },
            nameOf(&view) + " uncovered"));
        clickOn(view, centre());
    }

    // A click at the global point of the map, once the map has told it from a double tap and
    // tested what it hit.
    static void tapAt(JobLocationMap& map, QPoint global) {
        int taps = 0;
        const QMetaObject::Connection counting = QObject::connect(
            map.mapView(), &mapview::MapView::mapEvent, [&taps](const mapview::MapEvent& event) {
                taps += event.kind == mapview::MapEventKind::Tap ? 1 : 0;
            });
        clickAt(global);
        EXPECT_TRUE(waitUntil([&taps] { return taps > 0; }, "the map's tap"));
        QObject::disconnect(counting);
    }
    static void tapAt(JobLocationMap& map, mapview::LatLng at) { tapAt(map, globalOf(map, at)); }

    QTemporaryDir cache_;
    DevServerProcess server_;
};

using JobLocationMapDisplayTest = JobLocationDisplayTestOf<JobLocationMapTest>;

}  // namespace tarnwell::testing
