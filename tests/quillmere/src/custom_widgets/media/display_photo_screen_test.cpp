// The photo viewer on a form window's page host: JPEG photos with their thumbnails on a
// temporary media folder, real clicks on the strip and the bars, the drawing screen for a copy.
#include "quillmere/src/custom_widgets/media/display_photo_screen.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "quillmere/src/custom_widgets/media/draw_on_photo_screen.h"
#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/photo_metadata_editor_screen.h"
#include "quillmere/src/custom_widgets/media/photo_page_view.h"
#include "quillmere/src/custom_widgets/media/photo_strip.h"
#include "quillmere/src/custom_widgets/media/photo_strip_entry.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"
#include "quillmere/src/custom_widgets/media/zoomable_photo_view.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"
#include "support/photo_question_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// The registry key that the seeded value, the viewer's RegistryField and the checks on the stored
// list all share.
const QString kViewerKey = QStringLiteral("photos");

// Each test opens the viewer on the fixture's host, acts on it, then waits with shownAt or
// settledOn before checking, because loading, page turns and strip scrolling go on after the event
// that started them.
class DisplayPhotoScreenTest : public PhotoQuestionFixture {
protected:
    // The question holds n photos, each with its thumbnail file; the viewer opens at the index.
    DisplayPhotoScreen* openViewer(int count, int index, bool readOnly = false) {
        // The value is stored first, since the sorted list is read back from it. The index given
        // to openViewer therefore counts in sorted order, not in the order the photos were made.
        registry->setValue(kViewerKey, photos(count));
        std::vector<PhotoItem> sorted = PhotoQuestionWidget::sortedPhotos(stored(kViewerKey));
        // The thumbnails are on disk before the viewer exists, so the strip finds them on its
        // first load.
        for (const PhotoItem& photo : sorted) {
            writeJpeg(photo.thumbnailPath(), 12, 9);
        }
        auto* screen = new DisplayPhotoScreen(
            DisplayPhotoScreen::Fields{
                .photos = std::move(sorted),
                .index = index,
                .readOnly = readOnly,
                .guard = MediaPathGuard(folder.filePath(QStringLiteral("media/100")))},
            RegistryField(kViewerKey, *registry), standInTheme());
        host->push(screen);
        deliverEvents();
        // An EXPECT rather than an ASSERT, because a gtest ASSERT cannot be used in a function
        // that returns a value. The screen is returned even when the wait fails.
        EXPECT_TRUE(tarnwell::testing::waitUntil([screen] { return screen->isVisible(); },
                                                 "the viewer shown"));
        return screen;
    }
    // True once the page at the index has finished loading, whether it succeeded or failed. Tests
    // that care which one it was check state() afterwards.
    static bool shownAt(DisplayPhotoScreen* screen, int index) {
        return QTest::qWaitFor(
            [screen, index] {
                // Asked for anew on each poll, since the view is null until its page is made.
                ZoomablePhotoView* view = screen->photoView(index);
                return view && view->state() != ZoomablePhotoView::State::loading;
            },
            tarnwell::testing::remainingTestWaitMs());
    }
    // True once the viewer rests on the index. The index alone is not enough: after a jump the
    // pages are already there while the strip is still scrolling, and the strip entry is marked
    // only at the end.
    static bool settledOn(DisplayPhotoScreen* screen, int index) {
        return QTest::qWaitFor(
            [screen, index] {
                return screen->currentIndex() == index && !screen->isJumping()
                       && !screen->pages()->isAnimating() && !screen->strip()->isScrolling();
            },
            tarnwell::testing::remainingTestWaitMs());
    }
    // Presses the button of the removal question; none leaves it open.
    bool removeAnswering(DisplayPhotoScreen* screen, const QString& answer) {
        // The spy listens before the click, so a signal sent while the answer is being pressed is
        // not missed.
        QSignalSpy finished(screen, &DisplayPhotoScreen::removeFinished);
        QTest::mouseClick(screen->removeButton(), Qt::LeftButton);
        deliverEvents();
        // False when no question came up or it has no such button, and nothing is waited for then.
        if (!alert() || !pressAlertButton(answer)) {
            return false;
        }
        // removeFinished is awaited for both answers: a No ends the removal too, it only leaves
        // the photo in place.
        return QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                               tarnwell::testing::remainingTestWaitMs());
    }
    // Drags from the middle of the widget; a negative dx goes left, towards the next photo. With a
    // widget 400 wide and dx of -200 the pointer is pressed at x 200, moves to 100 and then 0, and
    // is released there.
    void dragAcross(QWidget* widget, int dx) {
        const QPoint from(widget->width() / 2, widget->height() / 2);
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, from + QPoint(dx / 2, 0));
        QTest::mouseMove(widget, from + QPoint(dx, 0));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, from + QPoint(dx, 0));
        deliverEvents();
    }
    // Saves one picture for each device size. The callback puts the open viewer into the wanted
    // state just before the picture is taken.
    void takeScreenshots(const QString& name, const std::function<void(DisplayPhotoScreen*)>& set,
                         bool readOnly);
};

TEST_F(DisplayPhotoScreenTest, OpensOnTheGivenPhotoWithItsStripEntryMarked) {
    DisplayPhotoScreen* screen = openViewer(5, 3);
    EXPECT_EQ(screen->currentIndex(), 3);
    EXPECT_EQ(screen->pages()->page(), 3);
    ASSERT_TRUE(shownAt(screen, 3));
    // shownAt also accepts a failed load, so success is checked on its own.
    EXPECT_EQ(screen->photoView(3)->state(), ZoomablePhotoView::State::shown);
    EXPECT_TRUE(screen->photoView(3)->isVisible());
    EXPECT_EQ(screen->photoView(3)->image().size(), QSize(64, 48)) << "never above its own size";
    EXPECT_EQ(screen->strip()->entryCount(), 5);
    EXPECT_EQ(screen->strip()->highlighted(), 3);
    EXPECT_EQ(screen->photoView(0), nullptr) << "only the pages next to the shown one are made";
    // The strip loads the small thumbnail file, not the photo itself.
    EXPECT_TRUE(screen->strip()->tile(0)->source().endsWith("_thumbnail.jpg"));

    // The viewer is the only page pushed, so going back leaves the host empty.
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_TRUE(host->pages().empty());
}

TEST_F(DisplayPhotoScreenTest, ANeighbourTapAnimatesAFartherOneJumps) {
    DisplayPhotoScreen* screen = openViewer(5, 3);
    // From 3 to 4 is a single step, so the pages slide there.
    QTest::mouseClick(screen->strip()->tile(4), Qt::LeftButton);
    deliverEvents();
    EXPECT_TRUE(screen->isJumping());
    EXPECT_EQ(screen->targetIndex(), 4);
    EXPECT_TRUE(screen->pages()->isAnimating());
    // No entry is marked on the way; the mark comes back once the viewer has settled.
    EXPECT_EQ(screen->strip()->highlighted(), std::nullopt);
    ASSERT_TRUE(settledOn(screen, 4));
    EXPECT_EQ(screen->strip()->highlighted(), 4);
    // -1 means that no jump is under way.
    EXPECT_EQ(screen->targetIndex(), -1);

    QTest::mouseClick(screen->strip()->tile(1), Qt::LeftButton);
    deliverEvents();
    EXPECT_FALSE(screen->pages()->isAnimating()) << "two places away it jumps";
    // The page has changed at once, while the strip still has to travel to the entry.
    EXPECT_EQ(screen->pages()->page(), 1);
    EXPECT_EQ(screen->strip()->highlighted(), std::nullopt) << "until the strip has followed";
    EXPECT_TRUE(screen->strip()->isScrolling());
    ASSERT_TRUE(settledOn(screen, 1));
    EXPECT_EQ(screen->strip()->highlighted(), 1);

    // The current entry does nothing.
    QTest::mouseClick(screen->strip()->tile(1), Qt::LeftButton);
    EXPECT_FALSE(screen->isJumping());
}

TEST_F(DisplayPhotoScreenTest, DraggingPagesAndZoomingStopsIt) {
    DisplayPhotoScreen* screen = openViewer(3, 0);
    ASSERT_TRUE(shownAt(screen, 0));
    // Half the page's width to the left is enough to turn to the next page.
    dragAcross(screen->pages(), -screen->pages()->width() / 2);
    ASSERT_TRUE(settledOn(screen, 1));

    // The page may have settled before its photo is loaded, and zooming is meant to act on a
    // loaded photo.
    ASSERT_TRUE(shownAt(screen, 1));
    ZoomablePhotoView* view = screen->photoView(1);
    view->zoomBy(2.5, QPointF(view->width() / 2.0, view->height() / 2.0));
    EXPECT_TRUE(screen->isZoomed());
    // Paging is off while zoomed, so that a drag can move the photo instead of turning the page.
    EXPECT_FALSE(screen->pages()->isPagingEnabled());
    // This drag goes to the photo view itself, where a finger on a zoomed photo would land.
    dragAcross(view, -screen->pages()->width() / 2);
    // Time for a wrong turn of the page to show, which a slow machine only hides, never fails
    // by.
    QTest::qWait(400);
    EXPECT_EQ(screen->pages()->page(), 1) << "the drag pans the zoomed photo";
    // A factor this small would shrink the photo far below its fit, yet the zoom stops at exactly
    // 1. That also ends the zoomed state, and the next drag turns the page again.
    view->zoomBy(0.01, QPointF());
    EXPECT_FALSE(screen->isZoomed());
    EXPECT_EQ(view->zoom(), 1) << "the fit is the least";
    dragAcross(screen->pages(), -screen->pages()->width() / 2);
    ASSERT_TRUE(settledOn(screen, 2));
    // Past the last page it bounces back.
    dragAcross(screen->pages(), -screen->pages()->width() / 2);
    EXPECT_TRUE(settledOn(screen, 2)) << "bounced back";
    EXPECT_EQ(screen->pages()->page(), 2);
}

TEST_F(DisplayPhotoScreenTest, NoToTheRemovalChangesNothingButIsLogged) {
    DisplayPhotoScreen* screen = openViewer(2, 0);
    // Kept from before the question, to show that the stored value comes through a No untouched.
    const Value before = stored(kViewerKey);
    ASSERT_TRUE(removeAnswering(screen, QStringLiteral("No")));
    // The event is logged for pressing the remove button, whatever the answer.
    EXPECT_EQ(analytics->events, QStringList{QStringLiteral("deletePhoto")});
    EXPECT_EQ(stored(kViewerKey), before);
    EXPECT_EQ(screen->photos().size(), 2u);
    // Two photos with a thumbnail each make four files, all still there.
    EXPECT_EQ(filesIn(QStringLiteral("photos")).size(), 4);
}

TEST_F(DisplayPhotoScreenTest, RemovalAsksThenTakesThePhotoOut) {
    struct Case {
        int count;
        int index;
        // The shown index afterwards; none when the viewer closes.
        std::optional<int> shown;
        const char* reason;
    };
    const Case cases[] = {
        {1, 0, std::nullopt, "the only photo"},
        {3, 2, 1, "the last shows the one before"},
        {3, 1, 1, "a middle one shows the one after"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.reason);
        // Photos that survived the case before are cleared away, so each case starts with only its
        // own files.
        for (const QString& name : filesIn(QStringLiteral("photos"))) {
            QFile::remove(mediaPath(QStringLiteral("photos/") + name));
        }
        DisplayPhotoScreen* screen = openViewer(item.count, item.index);
        // Copied before the removal, because the viewer's own list shrinks and the viewer itself
        // may be gone by the time it is compared.
        const std::vector<PhotoItem> before = screen->photos();
        const PhotoItem removed = before[item.index];
        // Clicked here rather than through removeAnswering, because the question's texts and
        // buttons are checked while it is still open.
        QTest::mouseClick(screen->removeButton(), Qt::LeftButton);
        deliverEvents();
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->titleLabel()->text(), DisplayPhotoScreen::kRemoveTitle);
        EXPECT_EQ(alert()->contentLabel()->text(),
                  QStringLiteral("Are you sure you want to remove this photo from the form?"));
        ASSERT_EQ(alert()->actionButtons().size(), 2u);
        EXPECT_EQ(alert()->actionButtons()[0]->text(), QStringLiteral("Yes"));
        EXPECT_EQ(alert()->actionButtons()[1]->text(), QStringLiteral("No"));
        // Becomes null if the viewer is deleted on closing, which the only-photo case allows. The
        // raw pointer must not be used before this is checked.
        QPointer<DisplayPhotoScreen> alive(screen);
        ASSERT_TRUE(pressAlertButton(QStringLiteral("Yes")));
        EXPECT_TRUE(tarnwell::testing::waitUntil(
            [&] {
                return !QFile::exists(removed.path()) && !QFile::exists(removed.thumbnailPath());
            },
            "the photo's files removed"));
        EXPECT_FALSE(QFile::exists(removed.path()));
        EXPECT_FALSE(QFile::exists(removed.thumbnailPath()));
        // Without a photo left the stored value becomes null rather than an empty list, and the
        // viewer closes itself.
        if (!item.shown) {
            EXPECT_TRUE(stored(kViewerKey).isNull()) << "no empty list is left";
            EXPECT_TRUE(alive.isNull() || host->pages().empty());
            continue;
        }
        ASSERT_FALSE(alive.isNull());
        const ValueList list = storedList(kViewerKey);
        EXPECT_EQ(list.size(), static_cast<std::size_t>(item.count - 1));
        for (const Value& entry : list) {
            EXPECT_NE(pathOf(entry), removed.path());
        }
        EXPECT_EQ(screen->currentIndex(), *item.shown);
        EXPECT_EQ(screen->pages()->page(), *item.shown);
        // Finds the shown photo in the old list, where entries from the removed index on stood one
        // place later. Removing 1 of 3 shows 1, and 1 >= 1 gives old entry 2; removing 2 of 3
        // shows 1, and 1 < 2 gives old entry 1.
        const int after = *item.shown >= item.index ? *item.shown + 1 : *item.shown;
        EXPECT_EQ(screen->photos()[*item.shown].path(), before[after].path());
        EXPECT_EQ(screen->strip()->entryCount(), item.count - 1);
        // Closes this case's viewer so that the next one is opened on an empty host.
        closeAllPages(window.get());
    }
}

TEST_F(DisplayPhotoScreenTest, RemovingAForeignPhotoTakesOnlyItsMap) {
    // A folder outside the one given to the guard, so the viewer may neither show nor delete what
    // is in it.
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("keep.jpg"));
    writeJpeg(foreign, 40, 30);
    const PhotoItem outside(foreign, DateTime::local(2024, 1, 5, 12));
    // Stored by hand, since openViewer would put the fixture's own photos under the key.
    registry->setValue(kViewerKey, ValueList{Value(outside.toJson())});
    auto* screen = new DisplayPhotoScreen(
        DisplayPhotoScreen::Fields{
            .photos = {outside},
            .index = 0,
            .guard = MediaPathGuard(folder.filePath(QStringLiteral("media/100")))},
        RegistryField(kViewerKey, *registry), standInTheme());
    host->push(screen);
    deliverEvents();
    ASSERT_TRUE(shownAt(screen, 0));
    // The file is a valid JPEG; it fails to show because of where it lies.
    EXPECT_EQ(screen->photoView(0)->state(), ZoomablePhotoView::State::failed);
    ASSERT_TRUE(removeAnswering(screen, QStringLiteral("Yes")));
    // Only the entry in the form goes: the file stays, and the value becomes null as the list had
    // no other photo.
    EXPECT_TRUE(QFile::exists(foreign));
    EXPECT_TRUE(stored(kViewerKey).isNull());
}

TEST_F(DisplayPhotoScreenTest, ACorruptPhotoShowsItsErrorViewAlone) {
    registry->setValue(kViewerKey, photos(2));
    std::vector<PhotoItem> sorted = PhotoQuestionWidget::sortedPhotos(stored(kViewerKey));
    QFile broken(sorted[0].path());
    // WriteOnly truncates the file, so nothing of the JPEG remains. This happens before the viewer
    // is built, so its first load already meets the broken content.
    broken.open(QIODevice::WriteOnly);
    broken.write("not a picture");
    broken.close();
    auto* screen = new DisplayPhotoScreen(
        DisplayPhotoScreen::Fields{
            .photos = sorted,
            .index = 0,
            .guard = MediaPathGuard(folder.filePath(QStringLiteral("media/100")))},
        RegistryField(kViewerKey, *registry), standInTheme());
    host->push(screen);
    deliverEvents();
    ASSERT_TRUE(shownAt(screen, 0));
    EXPECT_EQ(screen->photoView(0)->state(), ZoomablePhotoView::State::failed);
    // The neighbour still loads, so one broken file does not spoil the other pages.
    screen->tapStripEntry(1);
    ASSERT_TRUE(shownAt(screen, 1));
    EXPECT_EQ(screen->photoView(1)->state(), ZoomablePhotoView::State::shown);
    PhotoTile* brokenEntry = screen->strip()->tile(0);
    // The strip entry loads apart from the big page, so it needs a wait of its own.
    ASSERT_TRUE(
        QTest::qWaitFor([brokenEntry] { return brokenEntry->state() != PhotoTile::State::loading; },
                        tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(brokenEntry->state(), PhotoTile::State::failed);
    EXPECT_EQ(screen->strip()->tile(1)->state(), PhotoTile::State::shown);
}

TEST_F(DisplayPhotoScreenTest, ReadOnlyShowsNoEditingButStillPages) {
    DisplayPhotoScreen* screen = openViewer(3, 0, true);
    // In read-only mode the editing buttons are not made at all, so these getters return null;
    // code that uses them has to allow for that.
    EXPECT_EQ(screen->drawButton(), nullptr);
    EXPECT_EQ(screen->captionButton(), nullptr);
    EXPECT_EQ(screen->removeButton(), nullptr);
    EXPECT_NE(screen->backButton(), nullptr);
    QTest::mouseClick(screen->strip()->tile(1), Qt::LeftButton);
    ASSERT_TRUE(settledOn(screen, 1));
}

TEST_F(DisplayPhotoScreenTest, TheCaptionOpensItsEditorAndIsLogged) {
    DisplayPhotoScreen* screen = openViewer(2, 1);
    QTest::mouseClick(screen->captionButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_EQ(analytics->events, QStringList{QStringLiteral("editDescription")});
    EXPECT_NE(qobject_cast<PhotoMetadataEditorScreen*>(host->topPage()), nullptr);
}

TEST_F(DisplayPhotoScreenTest, ADrawnCopyComesBackFirst) {
    registry->setClock(systemClock());
    DisplayPhotoScreen* screen = openViewer(2, 1);
    // Taken by value before drawing: the new copy goes to the front, after which index 1 is a
    // different photo.
    const PhotoItem drawnOn = screen->photos()[1];
    QTest::mouseClick(screen->drawButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_EQ(analytics->events, QStringList{QStringLiteral("annotatePhoto")});
    auto* drawing = qobject_cast<DrawOnPhotoScreen*>(host->topPage());
    ASSERT_NE(drawing, nullptr);
    // The drawing area appears only after the screen has opened, and the canvas is needed for the
    // stroke.
    ASSERT_TRUE(QTest::qWaitFor([drawing] { return drawing->isDrawingAreaShown(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The layout must be at rest before the canvas is measured, or the stroke could miss its
    // place.
    EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*drawing));
    PaintingCanvas* canvas = drawing->canvas();
    // A short stroke of 40 pixels to the right, starting a fifth of the way in at half height.
    const QPoint from(canvas->width() / 5, canvas->height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + QPoint(20, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(40, 0));
    QTest::mouseClick(drawing->doneButton(), Qt::LeftButton);
    // Done leads to the copy being added later, so the growth from two photos to three is the sign
    // that it has arrived.
    ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->photos().size() == 3; },
                                tarnwell::testing::remainingTestWaitMs()));
    // The viewer moves from index 1 to the new copy at 0, with the strip scrolled back to its
    // start.
    EXPECT_EQ(screen->currentIndex(), 0);
    EXPECT_EQ(screen->pages()->page(), 0);
    EXPECT_EQ(screen->strip()->offset(), 0);
    // The copy keeps the path of the photo it was drawn on.
    EXPECT_EQ(screen->photos().front().orignalPhotoItemPath(), drawnOn.path());
    EXPECT_EQ(storedList(kViewerKey).size(), 3u);
}

void DisplayPhotoScreenTest::takeScreenshots(const QString& name,
                                             const std::function<void(DisplayPhotoScreen*)>& set,
                                             bool readOnly) {
    const std::pair<const char*, QSize> devices[] = {{"phone", QSize(390, 844)},
                                                     {"tablet_landscape", QSize(1280, 800)},
                                                     {"tablet_portrait", QSize(800, 1280)}};
    for (const auto& [device, size] : devices) {
        // Resized before the viewer opens, so it is laid out for this size from the start.
        window->resize(size);
        DisplayPhotoScreen* screen = openViewer(6, 1, readOnly);
        // On failure this leaves only this helper, skipping its remaining devices; the calling
        // test goes on with its next set of pictures.
        ASSERT_TRUE(shownAt(screen, 1));
        // Waits until no strip entry is loading, so that no picture shows a half-filled strip. A
        // failed entry counts as done.
        const bool tilesDone = QTest::qWaitFor(
            [screen] {
                for (int index = 0; index < screen->strip()->entryCount(); ++index) {
                    if (screen->strip()->tile(index)->state() == PhotoTile::State::loading) {
                        return false;
                    }
                }
                return true;
            },
            tarnwell::testing::remainingTestWaitMs());
        EXPECT_TRUE(tilesDone);
        set(screen);
        // The zoomed viewer on the first device, for example, is saved as
        // photo_viewer_zoomed_phone.
        saveScreenshot(QStringLiteral("photo_viewer_%1_%2").arg(name, device));
        // The next device gets a new viewer on an empty host.
        closeAllPages(window.get());
    }
}

// Three states on three device sizes make nine pictures.
TEST_F(DisplayPhotoScreenTest, Screenshots) {
    takeScreenshots(
        QStringLiteral("normal"), [](DisplayPhotoScreen*) {}, false);
    takeScreenshots(
        QStringLiteral("zoomed"),
        [](DisplayPhotoScreen* screen) {
            // The view exists here, since takeScreenshots has already waited for page 1 before
            // calling back.
            ZoomablePhotoView* view = screen->photoView(1);
            // Zooms around a point a third from the left, so the picture shows an off-centre part
            // of the photo.
            view->zoomBy(3, QPointF(view->width() / 3.0, view->height() / 2.0));
            // The picture is taken right after this returns, so the zoomed view must have finished
            // drawing.
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*view));
        },
        false);
    takeScreenshots(
        QStringLiteral("read_only"), [](DisplayPhotoScreen*) {}, true);
}

}  // namespace
}  // namespace quillmere::testing
