// The painting canvas: its strokes with undo and redo, pointer and touch drawing, zoom and pan,
// and rendering at another pixel size.
#include "quillmere/src/custom_widgets/media/painting_canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

// The straightforward picture of the strokes: each drawn as one polyline through a painter scaled
// from the canvas to the image. The faster renders must look the same.
QImage strokesPaintedThroughTransform(QImage image, const PaintingController& controller) {
    // The image comes in by value, so painting detaches it from the caller's copy, and the photo
    // passed in keeps its pixels.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor, and the pen width is scaled with the points. From a canvas of
    // 390 by 292.5 to 1600 by 1200 both factors are about 4.1, so a pen of 5 paints about 20.5
    // pixels wide.
    painter.scale(image.width() / controller.canvasSize().width(),
                  image.height() / controller.canvasSize().height());
    for (const FreeStyleDrawable& drawable : controller.drawables()) {
        painter.setPen(
            QPen(drawable.color, drawable.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline needs two points to show anything, so a stroke of one point is painted as a
        // dot, round because of the pen's cap.
        if (drawable.path.size() == 1) {
            painter.drawPoint(drawable.path.front());
        } else {
            painter.drawPolyline(drawable.path.data(), static_cast<int>(drawable.path.size()));
        }
    }
    return image;
}

// The two measures work together: the largest difference catches one badly wrong pixel, the share
// catches many moderately wrong ones. The stroked count tells whether there was anything to
// compare at all.
struct RenderedPictureDifference {
    int largest = 0;      // of a colour channel, over every pixel
    double offShare = 0;  // of the stroked pixels, those off by more than a little
    qsizetype stroked = 0;
};

// Walks the pixels of the made picture and reads the other two at the same places, so all three
// must have the same size. The picture without strokes serves only to tell which pixels the
// strokes changed.
RenderedPictureDifference renderedPictureDifference(const QImage& made, const QImage& expected,
                                                    const QImage& under) {
    RenderedPictureDifference difference;
    qsizetype off = 0;
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            const QColor a = made.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            // The worst of the three colour channels stands for the pixel. Differences of 10, 3
            // and 20 count as 20, not as their sum or mean. Alpha is left out.
            const int channel =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            difference.largest = std::max(difference.largest, channel);
            // The comparison adds one or nothing. Pixels outside the strokes count here too, so
            // paint that strays beyond the expected strokes raises the share as well.
            off += channel > 16;
            difference.stroked += expected.pixel(x, y) != under.pixel(x, y);
        }
    }
    // Without stroked pixels the share is 0 rather than a division by zero. A picture with no
    // strokes would therefore pass a test of the share alone, and a caller has to check the
    // stroked count too.
    difference.offShare = difference.stroked ? double(off) / double(difference.stroked) : 0;
    return difference;
}

// A photo-like picture with detail everywhere.
QImage gradientTestPhoto(QSize size, QImage::Format format) {
    // The gradient is painted in RGB32 and converted only at the end, so each format starts from
    // the same picture.
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(0x4A, 0x90, 0xD9));
    sky.setColorAt(1, QColor(0x2E, 0x6B, 0x2F));
    painter.fillRect(photo.rect(), sky);
    // Painting has to be finished before the image is read for the conversion.
    painter.end();
    return photo.convertToFormat(format);
}

// Equal numbers give equal strokes and different numbers different ones, so a test can tell by
// comparison which stroke it got back. Number 1 runs from (1, 1) to (11, 1).
FreeStyleDrawable strokeNumbered(int number) {
    return FreeStyleDrawable{{QPointF(number, number), QPointF(number + 10, number)}, Qt::black, 5};
}

// Each step: 's' a new stroke, 'u' undo, 'r' redo, 'c' clear, 'b' set a background.
struct UndoRedoCase {
    const char* steps;
    std::size_t drawn;
    std::size_t undone;
    bool canUndo;
    bool canRedo;
};

class PaintingCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scaling is switched on here because the zoom and pan tests need it; a controller with
        // default settings ignores the wheel and the right button, as a later test shows.
        controller_ = std::make_unique<PaintingController>(PaintingController::Settings{
            .freeStyleColor = Qt::red, .freeStyleStrokeWidth = 4, .scalingEnabled = true});
        canvas_ = std::make_unique<PaintingCanvas>(controller_.get());
        // Later checks count on this size: it is the canvas's own coordinate space, which stays
        // 200 by 100 even when the widget grows.
        canvas_->resize(200, 100);
        canvas_->show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(canvas_.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    // Sends a press, four moves at the quarters of the way, and a release. From (20, 50) to (180,
    // 50) the moves land at x = 60, 100, 140 and 180, so the last move already reaches the end
    // point.
    void dragAcross(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(canvas_.get(), button, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(canvas_.get(), from + (to - from) * step / 4);
        }
        QTest::mouseRelease(canvas_.get(), button, {}, to);
    }
    // The delta is in Qt's angle units, where one notch of a common wheel is 120. The event is
    // sent, not posted, so the canvas has handled it by the time this returns and the new scale
    // can be read at once.
    void wheel(QPointF at, int delta) {
        QWheelEvent event(at, canvas_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas_.get(), &event);
    }

    // Declared before the canvas and so destroyed after it: the canvas is given a plain pointer to
    // the controller.
    std::unique_ptr<PaintingController> controller_;
    std::unique_ptr<PaintingCanvas> canvas_;
};

TEST_F(PaintingCanvasTest, UndoAndRedoFollowEveryStroke) {
    // The numbers follow from two lists. In "ssuus" both strokes are undone, then the new stroke
    // empties the undone list, leaving one drawn and none to redo. In "bsub" setting a background
    // leaves the undone stroke ready for redo. In "ssuc" clearing empties both lists, so even the
    // clearing cannot be undone. The third undo in "ssuuu" finds nothing and changes nothing.
    const UndoRedoCase cases[] = {
        {"", 0, 0, false, false},     {"b", 0, 0, false, false},   {"s", 1, 0, true, false},
        {"ss", 2, 0, true, false},    {"ssu", 1, 1, true, true},   {"ssuu", 0, 2, false, true},
        {"ssuuu", 0, 2, false, true}, {"ssuur", 1, 1, true, true}, {"ssuurr", 2, 0, true, false},
        {"ssuus", 1, 0, true, false}, {"bsub", 0, 1, false, true}, {"ssuc", 0, 0, false, false},
    };
    for (const UndoRedoCase& test : cases) {
        SCOPED_TRACE(test.steps);
        // A fresh controller for each row keeps the strokes of one case out of the next.
        PaintingController controller;
        int made = 0;
        for (const char* step = test.steps; *step; ++step) {
            switch (*step) {
                case 's':
                    // Counting up gives each stroke in a case different points.
                    controller.addDrawable(strokeNumbered(++made));
                    break;
                case 'u':
                    controller.undo();
                    break;
                case 'r':
                    controller.redo();
                    break;
                case 'c':
                    controller.clearDrawables();
                    break;
                case 'b':
                    controller.setBackground(QImage(4, 4, QImage::Format_RGB32));
                    break;
            }
        }
        EXPECT_EQ(controller.drawables().size(), test.drawn);
        EXPECT_EQ(controller.undoneDrawables().size(), test.undone);
        EXPECT_EQ(controller.canUndo(), test.canUndo);
        EXPECT_EQ(controller.canRedo(), test.canRedo);
    }
}

// After two undos stroke 2 lies below stroke 1 in the undone list. Redo takes from the back, so
// stroke 1 returns first and stroke 2 becomes the new back, which restores the order of drawing.
TEST_F(PaintingCanvasTest, RedoBringsBackTheLatestUndoneStroke) {
    controller_->addDrawable(strokeNumbered(1));
    controller_->addDrawable(strokeNumbered(2));
    controller_->undo();
    controller_->undo();
    controller_->redo();
    ASSERT_EQ(controller_->drawables().size(), 1u);
    EXPECT_EQ(controller_->drawables().front(), strokeNumbered(1));
    EXPECT_EQ(controller_->undoneDrawables().back(), strokeNumbered(2));
}

TEST_F(PaintingCanvasTest, AMouseDragBecomesOneStrokeWithThePen) {
    QSignalSpy changes(controller_.get(), &PaintingController::changed);
    dragAcross(QPoint(20, 50), QPoint(180, 50));
    ASSERT_EQ(controller_->drawables().size(), 1u);
    const FreeStyleDrawable& drawn = controller_->drawables().front();
    EXPECT_EQ(drawn.color, QColor(Qt::red));
    EXPECT_EQ(drawn.strokeWidth, 4);
    EXPECT_EQ(drawn.path.front(), QPointF(20, 50));
    EXPECT_EQ(drawn.path.back(), QPointF(180, 50));
    // The whole drag, with its press, four moves and release, announces one change. A listener
    // hears of the finished stroke, not of each point.
    EXPECT_EQ(changes.count(), 1);

    // A new pen changes the next stroke only.
    controller_->setFreeStyleColor(Qt::blue);
    dragAcross(QPoint(20, 80), QPoint(60, 80));
    EXPECT_EQ(controller_->drawables().front().color, QColor(Qt::red));
    EXPECT_EQ(controller_->drawables().back().color, QColor(Qt::blue));
}

TEST_F(PaintingCanvasTest, AFingerDrawsAndTwoFingersZoomInsteadOfDrawing) {
    QPointingDevice* screen = QTest::createTouchDevice();
    // Each touch sequence is a temporary that sends its event when the statement ends, so one
    // statement is one event, and points chained in it arrive together.
    QTest::touchEvent(canvas_.get(), screen).press(0, QPoint(10, 10));
    QTest::touchEvent(canvas_.get(), screen).move(0, QPoint(50, 30));
    QTest::touchEvent(canvas_.get(), screen).release(0, QPoint(90, 50));
    ASSERT_EQ(controller_->drawables().size(), 1u);
    EXPECT_EQ(controller_->drawables().front().path.front(), QPointF(10, 10));
    EXPECT_EQ(controller_->drawables().front().path.back(), QPointF(90, 50));

    // The pinch begins with one finger alone, as a stroke would. The second finger must turn it
    // into a zoom, with no stroke left behind from the first touch.
    QTest::touchEvent(canvas_.get(), screen).press(0, QPoint(80, 50));
    QTest::touchEvent(canvas_.get(), screen).move(0, QPoint(80, 50)).press(1, QPoint(120, 50));
    // The fingers go from 40 apart to 80 apart, which gives the scale of 2. Their centre is at x =
    // 100 before and after, so the zoom brings no pan with it.
    QTest::touchEvent(canvas_.get(), screen).move(0, QPoint(60, 50)).move(1, QPoint(140, 50));
    // One finger stays down after the other lifts. It must not start drawing, so the count of
    // strokes below is still 1.
    QTest::touchEvent(canvas_.get(), screen).release(0, QPoint(60, 50)).move(1, QPoint(140, 50));
    QTest::touchEvent(canvas_.get(), screen).release(1, QPoint(140, 50));
    EXPECT_EQ(controller_->drawables().size(), 1u);
    EXPECT_NEAR(canvas_->scale(), 2.0, 1e-9);
    // The centre between the fingers stays where it was on the canvas.
    EXPECT_NEAR(canvas_->toCanvas(QPointF(100, 50)).x(), 100, 1e-9);
}

TEST_F(PaintingCanvasTest, TheWheelZoomsAboutThePointerWithinItsLimits) {
    const QPointF pointer(150, 25);
    // Two notches in one event. The point under the pointer must map to the same canvas point as
    // before the zoom.
    wheel(pointer, 240);
    EXPECT_GT(canvas_->scale(), 1.4);
    EXPECT_NEAR(canvas_->toCanvas(pointer).x(), 150, 1e-9);
    EXPECT_NEAR(canvas_->toCanvas(pointer).y(), 25, 1e-9);
    // Far more notches than the range needs, so the scale has to come to rest exactly on the
    // limit. The loop downwards is twice as long because it starts from the upper limit.
    for (int notch = 0; notch < 40; ++notch) {
        wheel(pointer, 120);
    }
    EXPECT_DOUBLE_EQ(canvas_->scale(), PaintingController::kMaxScale);
    for (int notch = 0; notch < 80; ++notch) {
        wheel(pointer, -120);
    }
    EXPECT_DOUBLE_EQ(canvas_->scale(), PaintingController::kMinScale);

    // Strokes drawn while zoomed lie where the canvas shows them.
    canvas_ = std::make_unique<PaintingCanvas>(controller_.get());
    canvas_->resize(200, 100);
    canvas_->show();
    wheel(QPointF(0, 0), 462);  // about twice
    // The scale is read back rather than taken as 2. The zoom was about the corner (0, 0), so no
    // offset enters and a screen x of 40 is 40 / scale on the canvas, about 20.
    const double scale = canvas_->scale();
    dragAcross(QPoint(40, 40), QPoint(80, 40));
    EXPECT_NEAR(controller_->drawables().back().path.front().x(), 40 / scale, 1e-9);
}

TEST_F(PaintingCanvasTest, TheRightButtonPansAndNeitherWorksWithScalingOff) {
    // The right button moves the view by the length of the drag, 30 across and 10 down, and adds
    // no stroke.
    dragAcross(QPoint(100, 50), QPoint(130, 60), Qt::RightButton);
    EXPECT_EQ(canvas_->offset(), QPointF(30, 10));
    EXPECT_TRUE(controller_->drawables().empty());

    // Default settings leave scaling off. The events are sent by hand because the fixture's
    // helpers act on its own canvas.
    PaintingController pad;
    PaintingCanvas padCanvas(&pad);
    padCanvas.resize(200, 100);
    padCanvas.show();
    QTest::mousePress(&padCanvas, Qt::RightButton, {}, QPoint(100, 50));
    QTest::mouseMove(&padCanvas, QPoint(150, 50));
    QTest::mouseRelease(&padCanvas, Qt::RightButton, {}, QPoint(150, 50));
    QWheelEvent event(QPointF(50, 50), padCanvas.mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, 480), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&padCanvas, &event);
    EXPECT_EQ(padCanvas.offset(), QPointF());
    EXPECT_EQ(padCanvas.scale(), 1.0);
}

TEST_F(PaintingCanvasTest, AStrokeAcrossTheShownCanvasLandsAcrossALargerRender) {
    // Much smaller than the render and of the same proportions, so the background has to be
    // stretched twenty times each way.
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::white);
    controller_->setBackground(photo);
    dragAcross(QPoint(10, 50), QPoint(190, 50));

    // The factor is 4: the stroke at y = 50 lands at 200, and its width of 4 becomes 16, or 8 to
    // each side. So 6 pixels above the middle is still red and 12 above is background. With its
    // round caps it reaches from about x = 32 to 768, which leaves 10 and 790 outside.
    const QImage rendered = controller_->renderImage(QSize(800, 400));
    ASSERT_EQ(rendered.size(), QSize(800, 400));
    // Along the stroke, four times as far and four times as wide.
    for (int x : {60, 400, 740}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(rendered.pixelColor(x, 200), QColor(Qt::red));
        EXPECT_EQ(rendered.pixelColor(x, 200 - 6), QColor(Qt::red));
        EXPECT_EQ(rendered.pixelColor(x, 200 - 12), QColor(Qt::white));
    }
    // Beyond its ends only the stretched background.
    EXPECT_EQ(rendered.pixelColor(10, 200), QColor(Qt::white));
    EXPECT_EQ(rendered.pixelColor(790, 200), QColor(Qt::white));

    controller_->removeBackground();
    // Without a background the unpainted part of the render is transparent, and an empty size
    // gives a null image rather than an error.
    EXPECT_EQ(controller_->renderImage(QSize(800, 400)).pixelColor(10, 10).alpha(), 0);
    EXPECT_TRUE(controller_->renderImage(QSize()).isNull());
}

TEST_F(PaintingCanvasTest, AResizedCanvasKeepsItsStrokesOverTheSamePartOfThePicture) {
    dragAcross(QPoint(20, 50), QPoint(100, 50));
    const QImage before = controller_->renderImage(QSize(400, 200));
    canvas_->resize(400, 200);
    // The canvas keeps its first size, so the doubled widget only shows it twice as large: widget
    // point (200, 100) is canvas point (100, 50), and the earlier stroke renders exactly as
    // before.
    EXPECT_EQ(controller_->canvasSize(), QSizeF(200, 100));
    EXPECT_EQ(canvas_->toCanvas(QPointF(200, 100)), QPointF(100, 50));
    EXPECT_EQ(controller_->renderImage(QSize(400, 200)), before);
    // A stroke drawn now is as wide on screen as the pen, half that on the canvas.
    dragAcross(QPoint(40, 150), QPoint(300, 150));
    // The pen of 4 is divided by the factor of 2, as is the start point: (40, 150) becomes (20,
    // 75).
    EXPECT_EQ(controller_->drawables().back().strokeWidth, 2);
    EXPECT_EQ(controller_->drawables().back().path.front(), QPointF(20, 75));
}

}  // namespace
TEST_F(PaintingCanvasTest, TheFinalRenderDrawsOnThePhotoItselfAndLooksAsThroughATransform) {
    // The last field says whether the result must use the very pixel memory of the background or a
    // separate image.
    struct RenderCase {
        const char* name;
        QSizeF canvas;
        QSize photo;
        QImage::Format format;
        bool drawnInPlace;
    };
    // The first canvas scales by the same 4.1 both ways. The second gives about 4.092 and 4.096,
    // almost but not quite uniform. The third gives 8 and 4, so a round pen of 5 becomes an
    // ellipse 40 wide and 20 high.
    const RenderCase cases[] = {
        {"a phone's canvas over a large photo", QSizeF(390, 292.5), QSize(1600, 1200),
         QImage::Format_RGB32, true},
        {"a canvas a pixel off the photo's proportions", QSizeF(391, 293), QSize(1600, 1200),
         QImage::Format_RGB32, true},
        {"a canvas of other proportions: the pens stretch", QSizeF(200, 300), QSize(1600, 1200),
         QImage::Format_RGB32, true},
        {"a grey photo keeps its own pixels and gets a colour copy", QSizeF(390, 292.5),
         QSize(800, 600), QImage::Format_Grayscale8, false},
    };
    for (const RenderCase& test : cases) {
        SCOPED_TRACE(test.name);
        PaintingController controller;
        controller.setCanvasSize(test.canvas);
        FreeStyleDrawable zigzag{{}, QColor(0xE6, 0x00, 0x60), 5};
        for (int point = 0; point < 40; ++point) {
            // Runs from x = 20 to 332 with y going through 40, 46, 52, 58 and 64. On the canvas
            // 200 wide the later points lie outside, so a stroke that leaves the picture is
            // covered too.
            zigzag.path.emplace_back(20 + point * 8, 40 + (point % 5) * 6);
        }
        controller.addDrawable(zigzag);
        controller.addDrawable({{QPointF(60, 200)}, QColor(0x00, 0xD1, 0xC4), 9});
        // The repeated first point makes a segment of no length, and the colour is translucent. If
        // the segments were blended one by one, the places where they meet would come out darker
        // than in a single polyline.
        controller.addDrawable(
            {{QPointF(100, 120), QPointF(100, 120), QPointF(180, 160), QPointF(120, 170)},
             QColor(0xF0, 0xB0, 0x2C, 120),
             12});
        const QImage photo = gradientTestPhoto(test.photo, test.format);
        const QImage expected =
            strokesPaintedThroughTransform(photo.convertToFormat(QImage::Format_RGB32), controller);
        // The controller gets its own deep copy, since painting in place changes those pixels and
        // the untouched photo is needed again for the comparison below.
        controller.setBackground(photo.copy());
        // Read access only: asking for writable bits could detach the image and change the address
        // that is compared later.
        const uchar* photoPixels = controller.background()->constBits();

        // This render has to come first. The one onto the background leaves the strokes in the
        // background's pixels, and a render after it would draw them a second time.
        const QImage copied = controller.renderImage(test.photo);
        const QImage rendered = controller.renderOntoBackground();

        EXPECT_EQ(rendered.size(), test.photo);
        EXPECT_EQ(rendered.constBits() == photoPixels, test.drawnInPlace);
        EXPECT_EQ(rendered, copied) << "drawn in place as onto a copy";
        const RenderedPictureDifference difference = renderedPictureDifference(
            rendered, expected, photo.convertToFormat(QImage::Format_RGB32));
        // Makes the next two checks mean something: with no strokes drawn the share would be 0.
        EXPECT_GT(difference.stroked, 10'000);
        EXPECT_LE(difference.largest, 72) << "only the strokes' soft edges differ";
        // With 50,000 stroked pixels, fewer than 1,000 may differ by more than 16.
        EXPECT_LT(difference.offShare, 0.02);
    }
    PaintingController empty;
    EXPECT_TRUE(empty.renderOntoBackground().isNull());
}

}  // namespace quillmere::testing
