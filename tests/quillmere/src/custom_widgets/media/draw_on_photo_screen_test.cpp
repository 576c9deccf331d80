// Drawing on a photo: the page on a form window's page host, real mouse strokes on its canvas,
// JPEG photos on a temporary media folder, the copy read back with Qt and the exiv2 tool.
#include "quillmere/src/custom_widgets/media/draw_on_photo_screen.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QSignalSpy>

#include "quillmere/src/custom_widgets/media/color_selector.h"
#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/pen_tools_panel.h"
#include "quillmere/src/custom_widgets/media/stroke_width_selector.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"
#include "support/media_screen_fixture.h"
#include "support/test_media.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// The stem ends up in the copy's name: a save at 10:20:30 gives
// 20240105_101500123_annotated_20240105_102030.jpg. Tests that expect no copy compare the folder's
// listing with this one name.
const QString kSourceName = QStringLiteral("20240105_101500123.jpg");

// Written by the coroutine and read by the test. An empty result alone cannot tell a page left
// without a photo from one still open, so closed says whether the page has finished.
struct DrawingOutcome {
    bool closed = false;
    std::optional<PhotoItem> result;
};

// The photo, field and outcome are taken by value, because the coroutine goes on after openOn has
// returned. The window is a bare pointer and has to outlive the page. closed is set last, so a
// test that has seen it true can read result; if open throws, closed stays false.
[[nodiscard]] QCoro::Task<void> openDrawing(QWidget* window, PhotoItem photo, RegistryField field,
                                            std::shared_ptr<DrawingOutcome> outcome) {
    outcome->result = co_await DrawOnPhotoScreen::open(window, std::move(photo), std::move(field),
                                                       standInTheme());
    outcome->closed = true;
}

QString iconName(const CustomIconButton* button) {
    // Section -1 is the part after the last slash, so a path ending in "/undo.svg" gives
    // "undo.svg" whatever folder the icon lies in.
    return button->assetPath().section(QLatin1Char('/'), -1);
}

class DrawOnPhotoScreenTest : public MediaScreenFixture {
protected:
    void SetUp() override {
        MediaScreenFixture::SetUp();
        // Only names the path. The file itself appears when writeSource or the test writes it.
        source = PhotoItem(mediaPath("photos/" + kSourceName), DateTime::local(2024, 1, 5, 10, 15));
    }

    // A photo of the size, the question's only answer.
    void writeSource(int width, int height) {
        writeJpeg(source.path(), width, height, 1);
        // The stored answer starts as a list of one, so a size of 1 later means nothing was added
        // and 2 means one copy was.
        registry->setValue(QStringLiteral("photos"), ValueList{Value(source.toJson())});
    }
    // Starts the page and returns it without waiting for the photo. A QCoro task runs at once up
    // to its first suspension, so the page has to be on the host by the time emplace returns;
    // otherwise the cast gives null and the expectation fails.
    DrawOnPhotoScreen* openOn(const PhotoItem& photo) {
        // A fresh outcome for each opening: a test that opens twice must not take the first page's
        // closed flag for the second's.
        outcome = std::make_shared<DrawingOutcome>();
        opening.emplace(openDrawing(window.get(), photo,
                                    RegistryField(QStringLiteral("photos"), *registry), outcome));
        auto* screen = qobject_cast<DrawOnPhotoScreen*>(host->topPage());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Opened and its photo shown.
    DrawOnPhotoScreen* openDecoded(const PhotoItem& photo) {
        // Decoding finishes some time after the page opens, so this waits for the drawing area and
        // then for the page to settle. Both come before a stroke because drawStroke takes its
        // points from the canvas's size at that moment. A timeout records a failure but still
        // returns the page.
        DrawOnPhotoScreen* screen = openOn(photo);
        if (screen) {
            EXPECT_TRUE(QTest::qWaitFor([screen] { return screen->isDrawingAreaShown(); },
                                        tarnwell::testing::remainingTestWaitMs()));
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*screen));
        }
        return screen;
    }
    // A level stroke through the middle of the canvas. On a canvas of 400 by 300 it is pressed at
    // (80, 150), moved to (200, 150) and released at (320, 150). Being relative to the canvas, it
    // crosses the centre at any window size.
    void drawStroke(DrawOnPhotoScreen* screen) {
        PaintingCanvas* canvas = screen->canvas();
        const QPoint from(canvas->width() / 5, canvas->height() / 2);
        const QPoint to(canvas->width() * 4 / 5, canvas->height() / 2);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        deliverEvents();
    }
    void press(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        deliverEvents();
    }
    // Reads the registry anew on each call. A value that is not a list counts as empty, so a test
    // fails on the size instead of dereferencing nothing.
    ValueList storedPhotos() const {
        const Value value = registry->getValue(QStringLiteral("photos"));
        return value.asList() ? *value.asList() : ValueList();
    }

    // PhotoItem is given a path and a time here only to be constructed; SetUp replaces it before a
    // test runs.
    PhotoItem source{QString(), DateTime::local(2024)};
    // Shared with the coroutine, which can therefore still write its own outcome after openOn has
    // put a new one here.
    std::shared_ptr<DrawingOutcome> outcome;
    // Optional because there is no task until openOn makes one; a second opening replaces the
    // first task.
    std::optional<QCoro::Task<void>> opening;
};

TEST_F(DrawOnPhotoScreenTest, OpeningAndLeavingAtOnceAsksNothingAndWritesNothing) {
    writeSource(400, 300);
    DrawOnPhotoScreen* screen = openDecoded(source);
    ASSERT_NE(screen, nullptr);
    // The background keeps the photo's own pixel size, not the size it is shown at.
    EXPECT_EQ(screen->backgroundImage()->size(), QSize(400, 300));
    EXPECT_FALSE(screen->controller()->canUndo()) << "the background is no step";
    EXPECT_EQ(iconName(screen->undoButton()), QStringLiteral("undo_disabled.svg"));
    EXPECT_EQ(iconName(screen->redoButton()), QStringLiteral("redo_disabled.svg"));
    EXPECT_FALSE(screen->doneButton()->isEnabled());

    press(screen->cancelButton());
    // Checked straight after the click with no wait: with nothing drawn there is no question to
    // answer first.
    EXPECT_TRUE(outcome->closed);
    EXPECT_FALSE(outcome->result);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(filesIn("photos"), QStringList{kSourceName});
}

// Done and Cancel go by different rules. Done needs a stroke that is still there, while Cancel
// also asks when the only stroke has been undone, because it could be redone.
TEST_F(DrawOnPhotoScreenTest, AnUndoneStrokeStillAsksAndOnlyDiscardLeaves) {
    writeSource(400, 300);
    DrawOnPhotoScreen* screen = openDecoded(source);
    ASSERT_NE(screen, nullptr);
    drawStroke(screen);
    EXPECT_EQ(iconName(screen->undoButton()), QStringLiteral("undo.svg"));
    EXPECT_EQ(iconName(screen->redoButton()), QStringLiteral("redo_disabled.svg"));
    EXPECT_TRUE(screen->doneButton()->isEnabled());
    QTest::mouseClick(screen->undoButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_EQ(iconName(screen->undoButton()), QStringLiteral("undo_disabled.svg"));
    EXPECT_EQ(iconName(screen->redoButton()), QStringLiteral("redo.svg"));
    EXPECT_FALSE(screen->doneButton()->isEnabled());

    press(screen->cancelButton());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->text(), QStringLiteral("Discard changes?"));
    EXPECT_EQ(alert()->contentLabel()->text(),
              QStringLiteral("Are you sure you want to discard changes?"));
    // Asserted, not expected, because the next lines index both buttons.
    ASSERT_EQ(alert()->actionButtons().size(), 2u);
    EXPECT_EQ(alert()->actionButtons()[0]->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert()->actionButtons()[1]->text(), QStringLiteral("Discard"));

    // The dialog's "Cancel" keeps the drawing, redo list included; so does Escape on the page.
    ASSERT_TRUE(pressAlertButton(QStringLiteral("Cancel")));
    EXPECT_FALSE(outcome->closed);
    // The undone stroke must still be in the redo list, or the redo below would have nothing to
    // bring back.
    EXPECT_EQ(screen->controller()->undoneDrawables().size(), 1u);
    QTest::mouseClick(screen->redoButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_EQ(screen->controller()->drawables().size(), 1u);
    // Leaves by the host's back request instead of the page's button. The stroke has been redone
    // by now, so this covers the question with a stroke present, where the first one had only an
    // undone stroke.
    finish(host->handleBackRequest());
    ASSERT_NE(alert(), nullptr) << "going back asks too";
    ASSERT_TRUE(pressAlertButton(QStringLiteral("Discard")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return outcome->closed; },
                                tarnwell::testing::remainingTestWaitMs()));
    // Discarding ends open with an empty result, just as leaving an untouched page does.
    EXPECT_FALSE(outcome->result);
    EXPECT_EQ(filesIn("photos"), QStringList{kSourceName});
    EXPECT_EQ(storedPhotos().size(), 1u);
}

TEST_F(DrawOnPhotoScreenTest, DoneWritesAFullSizeCopyWithoutExifBesideTheSource) {
    // Far larger than the canvas, so a copy rendered at the canvas's size would fail the size
    // check below.
    writeSource(4000, 3000);
    // A precondition: if the source had no EXIF data, an empty print-out for the copy would prove
    // nothing.
    ASSERT_FALSE(exifPrintedByTool(source.path()).isEmpty()) << "the source has EXIF data";
    const QByteArray sourceBytes = bytesOf(source.path());
    DrawOnPhotoScreen* screen = openDecoded(source);
    ASSERT_NE(screen, nullptr);
    drawStroke(screen);
    // Attached before the click so that the first progress step is not missed.
    QSignalSpy progress(screen, &DrawOnPhotoScreen::progressChanged);
    press(screen->doneButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return outcome->closed; },
                                tarnwell::testing::remainingTestWaitMs()));

    // The name is the source's stem, "_annotated_", the time of the save as date and time of day,
    // and the extension.
    const QString copyPath = mediaPath("photos/20240105_101500123_annotated_20240105_102030.jpg");
    ASSERT_TRUE(outcome->result);
    EXPECT_EQ(outcome->result->path(), copyPath);
    EXPECT_EQ(outcome->result->isAnnotated(), std::optional<bool>(true));
    EXPECT_EQ(outcome->result->orignalPhotoItemPath(), std::optional<QString>(source.path()));
    std::vector<double> steps;
    for (const QList<QVariant>& step : progress) {
        steps.push_back(step.at(0).toDouble());
    }
    // The whole list is compared, so a missing, repeated or reordered step fails, not just a wrong
    // last value.
    EXPECT_EQ(steps, (std::vector<double>{0.9, 0.95, 0.98, 1.0}));
    EXPECT_TRUE(host->dialogs().empty());

    // QImageReader takes the size from the file itself, before any decoding to an image.
    EXPECT_EQ(QImageReader(copyPath).size(), QSize(4000, 3000));
    EXPECT_EQ(exifPrintedByTool(copyPath), QString());
    // The drawing goes into the copy only; the source must be the same byte for byte.
    EXPECT_EQ(bytesOf(source.path()), sourceBytes);
    // The stroke runs across the middle in the pen's colour; the rest is the photo.
    const QImage copy(copyPath);
    // Half of 4000 by 3000 is (2000, 1500), which the stroke covers because it runs from one fifth
    // to four fifths of the width at half height. JPEG is lossy, so colours are compared with a
    // margin: red 0xE6 is 230 and may lie from 206 to 254. The point (200, 200) is well away from
    // the line.
    const QColor middle = copy.pixelColor(2000, 1500);
    EXPECT_NEAR(middle.red(), 0xE6, 24);
    EXPECT_LT(middle.green(), 40);
    EXPECT_NEAR(copy.pixelColor(200, 200).red(), 255, 24);
    const ValueList stored = storedPhotos();
    ASSERT_EQ(stored.size(), 2u);
    // The copy is added after the source, and what is stored equals the JSON of the item the page
    // returned.
    EXPECT_EQ(stored[1], Value(outcome->result->toJson()));
    EXPECT_EQ(*stored[1].asMap()->find(QStringLiteral("isAnnotated")), Value(true));

    // Drawing on the copy names a second part, and remembers the copy.
    const PhotoItem first = *outcome->result;
    // A later clock gives the second copy its own ending: 10:25:00 becomes 102500.
    now = DateTime::local(2024, 1, 5, 10, 25, 0, 0);
    DrawOnPhotoScreen* again = openDecoded(first);
    ASSERT_NE(again, nullptr);
    drawStroke(again);
    press(again->doneButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return outcome->closed; },
                                tarnwell::testing::remainingTestWaitMs()));
    ASSERT_TRUE(outcome->result);
    // The new part is added to the full name of the first copy; the earlier "_annotated_" part is
    // not replaced.
    EXPECT_EQ(outcome->result->path(),
              mediaPath("photos/20240105_101500123_annotated_20240105_102030_annotated_"
                        "20240105_102500.jpg"));
    // The link goes one step back, to the photo that was drawn on, and not to the very first
    // photo.
    EXPECT_EQ(outcome->result->orignalPhotoItemPath(), std::optional<QString>(first.path()));
    EXPECT_EQ(storedPhotos().size(), 3u);
}

TEST_F(DrawOnPhotoScreenTest, ThePickersFollowThePen) {
    writeSource(400, 300);
    DrawOnPhotoScreen* screen = openDecoded(source);
    ASSERT_NE(screen, nullptr);
    PenToolsPanel* tools = screen->toolsPanel();
    EXPECT_EQ(tools->colorSelector()->selectedIndex(), 0);
    EXPECT_EQ(tools->strokeWidthSelector()->selectedIndex(), 2);

    // Set on the controller, not by a click, to show that the picker follows the pen's state:
    // width 8 is the choice at index 3.
    screen->controller()->setFreeStyleStrokeWidth(8);
    EXPECT_EQ(tools->strokeWidthSelector()->selectedIndex(), 3);
    ColorSelector* colours = tools->colorSelector();
    // The other direction: a click on the third circle, at index 2, changes the controller's
    // colour. The circle's centre is in the selector's own coordinates, as mouseClick expects.
    QTest::mouseClick(colours, Qt::LeftButton, {}, colours->choiceCircle(2).center().toPoint());
    EXPECT_EQ(screen->controller()->settings().freeStyleColor, QColor(0x00, 0xD1, 0xC4));
    EXPECT_EQ(colours->selectedIndex(), 2);
    drawStroke(screen);
    // A stroke takes the width and colour set when it is drawn, whether they came from the
    // controller or from a click.
    EXPECT_EQ(screen->controller()->drawables().back().strokeWidth, 8);
    EXPECT_EQ(screen->controller()->drawables().back().color, QColor(0x00, 0xD1, 0xC4));

    // Side by side only when more than 550 is left between the paddings.
    for (const auto& [windowWidth, sideBySide] :
         {std::pair{550 + 48, false}, std::pair{551 + 48, true}}) {
        window->resize(windowWidth, 844);
        deliverEvents();
        // The panel itself spans the window, so the padding lies inside it.
        EXPECT_EQ(tools->width(), windowWidth);
        EXPECT_EQ(tools->isSideBySide(), sideBySide) << windowWidth;
    }
}

// The save can fail at two points, while rendering or while writing. Either way the user gets an
// error, and the page, its stroke, the stored answer and the folder stay as they were.
TEST_F(DrawOnPhotoScreenTest, ASaveWithoutPixelsOrAWritableFolderKeepsTheDrawing) {
    writeSource(400, 300);
    for (const bool failWrite : {false, true}) {
        SCOPED_TRACE(failWrite);
        DrawOnPhotoScreen* screen = openDecoded(source);
        ASSERT_NE(screen, nullptr);
        const QString copyPath =
            mediaPath("photos/20240105_101500123_annotated_20240105_102030.jpg");
        if (failWrite) {
            // A folder where the copy goes: the write cannot replace it.
            ASSERT_TRUE(QDir().mkpath(copyPath));
        } else {
            // A null image stands for a rendering that yields no pixels, so the save fails before
            // there is anything to write.
            screen->setRenderer([](PaintingController&) { return QImage(); });
        }
        drawStroke(screen);
        press(screen->doneButton());
        ASSERT_TRUE(QTest::qWaitFor([this] { return alert() != nullptr; },
                                    tarnwell::testing::remainingTestWaitMs()));
        EXPECT_EQ(alert()->titleLabel()->text(), QStringLiteral("Error"));
        EXPECT_FALSE(alert()->contentLabel()->text().isEmpty());
        // Exactly one dialog is left, the error itself.
        EXPECT_EQ(host->dialogs().size(), 1u) << "the progress dialog is gone";
        ASSERT_TRUE(pressAlertButton(QStringLiteral("OK")));
        EXPECT_FALSE(outcome->closed);
        EXPECT_EQ(host->topPage(), screen);
        EXPECT_EQ(screen->controller()->drawables().size(), 1u);
        // QImage equality also compares the pixel format, hence the conversion of the freshly read
        // source to RGB32.
        EXPECT_EQ(*screen->backgroundImage(),
                  QImage(source.path()).convertToFormat(QImage::Format_RGB32))
            << "the stroke is not part of the photo under it: undo still takes it away";
        EXPECT_EQ(storedPhotos().size(), 1u);
        EXPECT_EQ(filesIn("photos"), QStringList{kSourceName});
        // Takes away the folder made for the failed write. In the first round nothing stands there
        // and the call changes nothing.
        QDir(copyPath).removeRecursively();
        // Popped directly, because Cancel would ask about the stroke that is still on the page.
        host->pop(screen);
        deliverEvents();
    }
}

TEST_F(DrawOnPhotoScreenTest, APhotoThatDoesNotDecodeShowsNoDrawingAndLeavesQuietly) {
    // Two kinds of bad file: plain text, and a byte sequence cut off after 20 bytes.
    for (const QByteArray& bytes : {QByteArray("not a photo at all"),
                                    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAA"
                                                           "LAAAAAABAAEAAAICRAEAOw==")
                                        .left(20)}) {
        QFile file(source.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // openOn rather than openDecoded, which would wait for a drawing area that never appears
        // here.
        DrawOnPhotoScreen* screen = openOn(source);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->hasDecodingFailed(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        EXPECT_FALSE(screen->isDrawingAreaShown());
        // With no drawing possible there is nothing to discard, so the page closes without a
        // question.
        press(screen->cancelButton());
        EXPECT_TRUE(outcome->closed);
        EXPECT_EQ(alert(), nullptr);
    }
}

TEST_F(DrawOnPhotoScreenTest, Screenshots) {
    writeSource(1200, 900);
    for (const auto& [name, size] :
         {std::pair{"phone", kPhonePortrait}, std::pair{"tablet_portrait", kTabletPortrait},
          std::pair{"tablet_landscape", kTabletLandscape}}) {
        // Resized before the page opens, so the page and the stroke are laid out for this size
        // from the start.
        window->resize(size.toSize());
        DrawOnPhotoScreen* screen = openDecoded(source);
        ASSERT_NE(screen, nullptr);
        drawStroke(screen);
        saveScreenshot(QStringLiteral("quillmere_draw_on_photo_%1").arg(name));
        // Removes the page with its stroke, so the next round's page is opened on a clear host.
        host->pop(screen);
        deliverEvents();
    }
}

}  // namespace
}  // namespace quillmere::testing
