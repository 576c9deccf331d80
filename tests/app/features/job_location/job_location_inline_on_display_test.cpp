// A job's own locations, which no stored record stands for, on the interactive map on a virtual
// display: a plain pin, a picture, a turned marker, a dotted line and a filled polygon with a
// hole, one of them selected; real taps hit their records. Run once per device pixel ratio.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <numbers>

#include "features/job_location/presentation/widgets/inline_location_layer.h"
#include "job_location_map_display_fixture.h"
#include "support/display_devices.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace job_location_inline_on_display_cases {

// Wellington, in the order the features come, so that the records count down from -1.
constexpr mapview::LatLng kPlainPin{-41.2870, 174.7720};
constexpr mapview::LatLng kPicture{-41.2870, 174.7760};
constexpr mapview::LatLng kTurned{-41.2870, 174.7800};
// The picture is the second feature and so has -2; it gets no constant because no tap aims at it.
constexpr std::int64_t kPlainPinId = -1;
constexpr std::int64_t kTurnedId = -3;
constexpr std::int64_t kLineId = -4;
constexpr std::int64_t kPolygonId = -5;

// A yellow disc ringed in black, as a server sends a renderer's picture.
QString discPictureText() {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the corners around the disc must be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(QColor(0xFF, 0xC1, 0x07));
    // The pen is 3 wide and reaches 1.5 beyond the rectangle, so the ring spans 0.5 to 31.5 and is
    // not cut off by the 32 pixel image.
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Gives for example "_x1.5", so that runs at different ratios do not overwrite each other's
// screenshots. It needs a running QGuiApplication.
QString ratioName() {
    return QStringLiteral("_x") + QString::number(qGuiApp->devicePixelRatio());
}

class JobLocationInlineOnDisplayTest : public JobLocationMapDisplayTest,
                                       public ::testing::WithParamInterface<DisplayDevice> {
protected:
    // The base set-up comes first, as the inserts below need its database. Types 2 to 5 point to
    // renderers 600 to 603 in the same order, and the features name these types by number.
    void SetUp() override {
        JobLocationMapDisplayTest::SetUp();
        // Type 1, the fixture's red house, has no renderer.
        addType(2, "Valve", "solidCircle", 600);
        addType(3, "Meter", "solidArrowUp", 601);
        addType(4, "Main", "solidCircle", 602);
        addType(5, "Reserve", "solidTree", 603);
        addRenderer(600, QStringLiteral("image_data, image_name, width, height"),
                    {SqlValue(discPictureText()), SqlValue(QStringLiteral("disc.png")),
                     SqlValue(qint64(32)), SqlValue(qint64(32))});
        // The angle is in radians: pi / 2 is a quarter turn.
        addRenderer(601, QStringLiteral("colour, angle, width, height"),
                    {SqlValue(QStringLiteral("#7B1FA2")), SqlValue(std::numbers::pi / 2),
                     SqlValue(qint64(40)), SqlValue(qint64(40))});
        addRenderer(602, QStringLiteral("outline_colour, outline_width, outline_style"),
                    {SqlValue(QStringLiteral("#FF6F00")), SqlValue(qint64(4)),
                     SqlValue(QStringLiteral("Dotted"))});
        addRenderer(
            603, QStringLiteral("colour, opacity, style, outline_colour, outline_width"),
            {SqlValue(QStringLiteral("#1976D2")), SqlValue(0.45), SqlValue(QStringLiteral("Solid")),
             SqlValue(QStringLiteral("#0D47A1")), SqlValue(qint64(2))});
    }

    // All types are stored as single points, also those used by the line and the polygon; the
    // shape on the map comes from the geometry of the feature instead.
    static void addType(std::int64_t id, const char* name, const char* icon,
                        std::int64_t renderer) {
        finish(db().execute(
            QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, is_active, "
                           "name, default_colour, default_icon, entity_type, geometry_type, "
                           "type, external_renderer_id) "
                           "VALUES (?, ?, 1, ?, '#388E3C', ?, 'Location', 'Point (Single)', "
                           "'Asset', ?)"),
            {SqlValue(kErpInstance), SqlValue(id), SqlValue(QString::fromLatin1(name)),
             SqlValue(QString::fromLatin1(icon)), SqlValue(renderer)}));
    }

    // The column names go into the SQL text while the values are bound, so both lists must have
    // the same length and order.
    static void addRenderer(std::int64_t renderer, const QString& columns,
                            std::vector<SqlValue> values) {
        // The renderer number is bound twice, once as the row's id and once as
        // external_renderer_id, the column through which a type refers to it.
        std::vector<SqlValue> all{SqlValue(kErpInstance), SqlValue(renderer), SqlValue(renderer)};
        all.insert(all.end(), values.begin(), values.end());
        // One mark for each extra value: four values give "?,?,?,?", which with the three leading
        // ones makes seven bound values.
        const QString marks = QStringList(qsizetype(values.size()), QStringLiteral("?")).join(u',');
        finish(db().execute(
            QStringLiteral("INSERT INTO location_external_renderer_schema (erp_instance_id, id, "
                           "is_active, external_renderer_id, %1) VALUES (?, ?, 1, ?, %2)")
                .arg(columns, marks),
            all));
    }

    // Builds the job's locations as GeoJSON text and parses them, so the test goes through the
    // same fromJson as real input. The order of the features fixes the ids: reordering them would
    // break the id constants above.
    static JobLocationsModel inlineLocations() {
        auto feature = [](const QString& geometry, int type) {
            return QStringLiteral(
                       R"({"type":"Feature","geometry":%1,"properties":{"locationTypeID":%2}})")
                .arg(geometry)
                .arg(type);
        };
        // GeoJSON puts longitude before latitude, the reverse of LatLng. The middle vertex
        // [174.7760,-41.2910] is the one tapped later as {-41.2910, 174.7760}.
        const QString line = QStringLiteral(
            R"({"type":"LineString","coordinates":[[174.7720,-41.2895],[174.7760,-41.2910],)"
            R"([174.7800,-41.2895]]})");
        // The first ring is the outline and the second the hole. Each ring repeats its first point
        // at the end, as GeoJSON requires.
        const QString polygon =
            QStringLiteral(R"({"type":"Polygon","coordinates":[)"
                           R"([[174.7720,-41.2925],[174.7800,-41.2925],[174.7800,-41.2965],)"
                           R"([174.7720,-41.2965],[174.7720,-41.2925]],)"
                           R"([[174.7750,-41.2935],[174.7770,-41.2935],[174.7770,-41.2955],)"
                           R"([174.7750,-41.2955],[174.7750,-41.2935]]]})");
        const QString text =
            QStringLiteral(R"({"currentLocations":{"type":"FeatureCollection","features":[%1]}})")
                .arg(QStringList{feature(pointText(kPlainPin), 1), feature(pointText(kPicture), 2),
                                 feature(pointText(kTurned), 3), feature(line, 4),
                                 feature(polygon, 5)}
                         .join(u','));
        // The text carries no job id, so it is added after parsing.
        return JobLocationsModel::fromJson(Json::parse(text.toStdString()))
            .copyWith({.jobId = std::optional<qint64>(31)});
    }

    // Searches the tappable locations for a record held as a LocationModel pointer and skips the
    // other kinds. Null means that the map has no such record yet, which showInteractive uses as
    // its waiting condition.
    std::shared_ptr<const LocationModel> inlineRecord(std::int64_t id) const {
        for (const TappableLocation& location : map->tappableLocations()) {
            const auto* record = std::get_if<std::shared_ptr<const LocationModel>>(&location);
            if (record != nullptr && (*record)->id == id) {
                return *record;
            }
        }
        return nullptr;
    }

    void showInteractive() {
        window = std::make_unique<QWidget>();
        window->setWindowFlag(Qt::FramelessWindowHint);
        window->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        // The map works on the fixture's own holders, so the test can select a record from outside
        // and read what a tap has hit. The window is passed as parent and owns the map.
        map = new JobLocationMap(inlineLocations(), true, false, nullptr, sampleJob(),
                                 JobLocationMap::Holders{
                                     .inlineSelection = inlineSelection.get(),
                                     .tapSelection = tapSelection,
                                     .locationCubit = locationCubit,
                                 },
                                 window.get());
        map->setGeometry(window->rect());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), remainingTestWaitMs()));
        // The records appear only some time after the window is shown. The polygon is the last
        // feature, so its record is the one to wait for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inlineRecord(kPolygonId) != nullptr; },
                                    remainingTestWaitMs()));
        // Taps and projected points depend on the camera, so it must have come to rest before the
        // test uses them.
        settleCamera(*map);
    }

    // Not owned: it is deleted with the window, and it is null until showInteractive has run.
    JobLocationMap* map = nullptr;
};

TEST_P(JobLocationInlineOnDisplayTest,
       TheJobsOwnLocationsAreDrawnFittedAndRealTapsHitTheirRecords) {
    showInteractive();
    // The inline layer is expected at index 0 of the map's content; a layer of another type there
    // gives null and ends the test.
    auto* layer = dynamic_cast<InlineLocationLayer*>(map->content()->at(0));
    ASSERT_NE(layer, nullptr);
    // The spy is connected before the selection changes, so the wait below is for the drawing that
    // follows the change.
    QSignalSpy drawn(layer, &InlineLocationLayer::drawn);
    inlineSelection->setLocation(inlineRecord(kPlainPinId));
    ASSERT_TRUE(drawn.wait(remainingTestWaitMs()));
    waitForTiles(*map);
    // The camera was fitted to every inline location.
    for (const mapview::LatLng& spot : {kPlainPin, kPicture, kTurned}) {
        // The projected point is relative to the map view, hence the rectangle starting at the
        // origin.
        const QPointF at = map->mapView()->camera().screenPointFor(spot);
        EXPECT_TRUE(QRectF(QPointF(0, 0), map->mapView()->size()).contains(at));
    }
    // At 1.5 the shot is larger than a QImage may read here, so its header is read instead.
    const QString name =
        QStringLiteral("map_inline_locations") + ratioName() + QLatin1String(GetParam().suffix);
    importWindow(*window, name);
    const QSize shotSize =
        QImageReader(QStringLiteral(TARNWELL_SCREENSHOT_DIR "/") + name + ".png").size();
    // The window size is in logical pixels and the file in device pixels: 800 by 600 at a ratio of
    // 1.5 would give 1200 by 900.
    EXPECT_EQ(shotSize, window->size() * qGuiApp->devicePixelRatio());

    struct Tap {
        const char* what;
        mapview::LatLng at;
        // The ids expected under the tap; an empty list means that nothing may be hit.
        std::vector<std::int64_t> hit;
    };
    // The fill point at longitude 174.7730 is inside the outline, which starts at 174.7720, but
    // west of the hole, which starts at 174.7750. The last point, at 174.7760 and -41.2945, is
    // inside the hole.
    const Tap taps[] = {
        {"the turned marker's point", kTurned, {kTurnedId}},
        {"a vertex of the dotted line", {-41.2910, 174.7760}, {kLineId}},
        {"the polygon's fill", {-41.2930, 174.7730}, {kPolygonId}},
        {"the polygon's hole", {-41.2945, 174.7760}, {}},
    };
    // The taps share one map and run in order, so each must replace the hits of the one before.
    // The tap in the hole comes right after the one on the fill and must leave no polygon id
    // behind.
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.what);
        tapAt(*map, tap.at);
        EXPECT_EQ(hitIds(), tap.hit);
    }
}

// Runs the test once for each entry of kDisplayDevices, which sets the window size and the suffix
// of the screenshot's name.
INSTANTIATE_TEST_SUITE_P(Devices, JobLocationInlineOnDisplayTest,
                         ::testing::ValuesIn(kDisplayDevices), &displayDeviceName);

}  // namespace job_location_inline_on_display_cases
}  // namespace tarnwell::testing
