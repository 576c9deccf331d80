// The video question in a form window: its input row, the thumbnails of its videos, the video
// camera and the viewer on the window's page host, and uploads through the real Qt file dialog
// onto a temporary media folder; thumbnails from frames libmpv shows.
#include "quillmere/src/element_widgets/video_question/video_question_widget.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/mpv_video_frame_grabber.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/media/display_video_screen.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"
#include "quillmere/src/custom_widgets/media/take_video_screen.h"
#include "quillmere/src/custom_widgets/media/upload_progress_dialog.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"
#include "quillmere/src/element_widgets/video_question/video_question_property.h"
#include "quillmere/src/element_widgets/video_question/video_thumbnail_area.h"
#include "quillmere/src/global/engine_services.h"
#include "support/photo_question_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// Adds to the photo question's fixture a clip shared by the whole suite, a video folder for job
// 100 and a frame grabber that works without a thumbnail plug-in. Tests put copies of the clip
// into the job's folder or choose them in the dialog, so the clip itself stays unchanged.
class VideoQuestionTest : public PhotoQuestionFixture {
protected:
    // Runs once before the suite's first test, so the clip is written a single time and the tests
    // only copy it.
    static void SetUpTestSuite() {
        clipFolder_ = new QTemporaryDir;
        writeVideo(clipFolder_->filePath(QStringLiteral("clip.mp4")), 160, 90);
    }
    // Deleting the object also removes its folder from disk. The pointer is cleared so that a
    // repeated run of the suite starts from null again.
    static void TearDownTestSuite() {
        delete clipFolder_;
        clipFolder_ = nullptr;
    }
    // The base goes first, as it prepares what the rest builds on. The video folder is made here
    // because copying a file does not create missing directories.
    void SetUp() override {
        PhotoQuestionFixture::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("media/100/videos")));
        // Thumbnails from a frame of the player: no thumbnail plug-in is here.
        EngineServices::locator().registerFactory(typeid(IVideoFrameGrabber), [](const std::any&) {
            return std::make_shared<MpvVideoFrameGrabber>(5000);
        });
    }
    // The service locator outlasts the test, so the player's factory is replaced by one that
    // yields null; tests that follow in the same process then do not get this grabber. It happens
    // after the base has torn down.
    void TearDown() override {
        PhotoQuestionFixture::TearDown();
        EngineServices::locator().registerFactory(
            typeid(IVideoFrameGrabber), [](const std::any&) { return std::shared_ptr<void>(); });
    }

    // The arguments go in as raw JSON, so they have to be a complete object such as "{}". Both
    // places are filled by one arg() call, which does not look for markers in text it has just
    // inserted.
    static QString videoQuestion(const QString& id, const QString& args) {
        return QStringLiteral(R"({"type": "video_question", "id": "%1", "args": %2})")
            .arg(id, args);
    }
    // Builds the question and waits until its guard has a value, then runs the refresh that
    // follows. A wait that runs out is not reported here, and another kind of element gives null,
    // so tests that depend on the result check it themselves.
    VideoQuestionWidget* videoQuestionOf(const QString& id,
                                         const QString& args = QStringLiteral("{}"),
                                         std::optional<ElementContext> where = {}) {
        auto* built = qobject_cast<VideoQuestionWidget*>(build(videoQuestion(id, args), where));
        if (built) {
            static_cast<void>(QTest::qWaitFor([built] { return built->guard().has_value(); },
                                              tarnwell::testing::remainingTestWaitMs()));
        }
        settle();
        return built;
    }
    // A copy of the clip in the job's video folder, created minutes after 10:00, and its map.
    ValueMap videoAt(const QString& name, int minute) {
        const QString path = mediaPath(QStringLiteral("videos/") + name);
        // QFile::copy does not overwrite: when the name is already taken the existing file stays,
        // and the map returned still points to it.
        QFile::copy(clipFolder_->filePath(QStringLiteral("clip.mp4")), path);
        return VideoItem(path, DateTime::local(2024, 1, 5, 10, minute)).toJson();
    }
    // The index serves as both name and minute, so the list runs from oldest to newest: videos(3)
    // gives video0 at 10:00, video1 at 10:01 and video2 at 10:02. As the index is the minute,
    // count must stay at 60 or below.
    ValueList videos(int count) {
        ValueList list;
        for (int index = 0; index < count; ++index) {
            list.emplace_back(videoAt(QStringLiteral("video%1.mp4").arg(index), index));
        }
        return list;
    }
    // Both conditions are needed: no thumbnail still in the making, and no tile still loading one.
    // A tile that ended in another state than shown also counts as settled, so callers check the
    // state they want. An area without tiles passes at once.
    static bool tilesSettled(VideoThumbnailArea* area) {
        return QTest::qWaitFor(
            [area] {
                return area->thumbnailsBeingMade() == 0
                       && std::ranges::all_of(area->tiles(), [](PhotoTile* tile) {
                              return tile->state() != PhotoTile::State::loading;
                          });
            },
            tarnwell::testing::remainingTestWaitMs());
    }
    // Writes a file beside the media folder, as a user's own file would lie outside it. The
    // directory is made first because opening a file does not create it, and the file is closed on
    // return, so its bytes are on disk before the dialog offers it.
    QString fileOutside(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("chosen/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // A pointer, so that the folder is made and removed by the suite's own set-up and tear-down
    // and not with the program's static objects.
    static inline QTemporaryDir* clipFolder_ = nullptr;
};

TEST_F(VideoQuestionTest, TheFactorysOwnDefaults) {
    const auto plain = VideoQuestionProperty::fromMap(ValueMap{{"caption", "Walk-round"}});
    EXPECT_EQ(plain->typeName(), QStringLiteral("video_question"));
    EXPECT_FALSE(plain->addLabel());
    EXPECT_FALSE(plain->needsFormField());
    EXPECT_TRUE(plain->showClearIcon()) << "the chain's default, unused here";
    EXPECT_FALSE(plain->onChanged());
    EXPECT_FALSE(plain->toJson().contains(QStringLiteral("onChanged")));

    // Values in the definition override both defaults, while text under "onChanged" does not turn
    // into a callback.
    const auto given = VideoQuestionProperty::fromMap(
        ValueMap{{"addLabel", true}, {"needsFormField", true}, {"onChanged", "answer.changed"}});
    EXPECT_TRUE(given->addLabel());
    EXPECT_TRUE(given->needsFormField());
    EXPECT_FALSE(given->onChanged()) << "a callback is no text of the definition";
    EXPECT_NE(videoQuestionOf(QStringLiteral("built")), nullptr) << "the builder's element";
}

TEST_F(VideoQuestionTest, CountAndColoursTellTheState) {
    struct Case {
        const char* args;
        int count;
        QColor colour;
    };
    // Read-only decides the colour before the count does: its colour is expected with two videos
    // and with none.
    const Case cases[] = {
        {"{}", 0, PhotoUploadBox::kEmptyCount},
        {"{}", 2, PhotoUploadBox::kCount},
        {R"({"readonlyIf": true})", 2, PhotoUploadBox::kReadOnlyCount},
        {R"({"readonlyIf": true})", 0, PhotoUploadBox::kReadOnlyCount},
    };
    int id = 0;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.args);
        // A key of its own for each case, because the registry keeps the values stored by the
        // cases before it.
        const QString key = QStringLiteral("videos%1").arg(id++);
        if (item.count > 0) {
            registry->setValue(key, videos(item.count));
        }
        VideoQuestionWidget* shown = videoQuestionOf(key, QString::fromUtf8(item.args));
        ASSERT_NE(shown, nullptr);
        const QLabel* count = shown->uploadBox()->countLabel();
        EXPECT_TRUE(count->text().contains(QStringLiteral("<b>%1</b> added").arg(item.count)));
        // The label holds rich text, so the colour is looked for by its "#rrggbb" name inside the
        // text and not in the widget's palette.
        EXPECT_TRUE(count->text().contains(item.colour.name()));
        // An area is there exactly when there are videos; with none the question has no area at
        // all, not an empty one.
        EXPECT_EQ(shown->thumbnailArea() != nullptr, item.count > 0);
    }
}

TEST_F(VideoQuestionTest, TheCaptureButtonFollowsTheDeviceTheBoxAndTheState) {
    struct Device {
        QSizeF window;
        int width;
        double icon;
    };
    const Device devices[] = {
        {kPhonePortrait, 80, 20}, {kTabletPortrait, 160, 28}, {kTabletLandscape, 100, 20}};
    int id = 0;
    for (const Device& device : devices) {
        // The window and the context given to the builder get the same size, so that the layout
        // and the choice of device cannot disagree.
        window->resize(device.window.toSize());
        VideoQuestionWidget* shown =
            videoQuestionOf(QStringLiteral("device%1").arg(id++), "{}", contextFor(device.window));
        PhotoCameraButton* capture = shown->captureButton();
        EXPECT_EQ(capture->glyph(), PhotoCameraButton::Glyph::videoCapture);
        EXPECT_EQ(capture->width(), device.width);
        EXPECT_EQ(capture->icon().width(), device.icon);
        // Guards the comparison below: a box that was not measured yet would have height 0, and a
        // button of height 0 would then match it.
        EXPECT_GT(shown->measuredBoxHeight(), 0);
        EXPECT_EQ(capture->height(), qRound(shown->measuredBoxHeight()));
        EXPECT_EQ(capture->background(), standInTheme()->colorScheme.primary);
    }
    VideoQuestionWidget* readOnly =
        videoQuestionOf(QStringLiteral("readOnly"), R"({"readonlyIf": true})");
    EXPECT_EQ(readOnly->captureButton()->background(), standInTheme()->colorScheme.disabled);
    EXPECT_EQ(readOnly->captureButton()->height(), qRound(readOnly->measuredBoxHeight()));

    // Without a form field of its own the question's error comes from its check.
    VideoQuestionWidget* required =
        videoQuestionOf(QStringLiteral("required"), R"({"requiredIf": true})");
    // Called directly, as a form would on submit. An empty required question has to return an
    // error, and the refresh after it lets the button take up the error colour.
    ASSERT_TRUE(required->validatorFunction(QString()).has_value());
    required->requestRefresh();
    settle();
    EXPECT_EQ(required->captureButton()->background(), standInTheme()->colorScheme.onError);
}

TEST_F(VideoQuestionTest, TheThumbnailSizeFollowsTheWidthAndEveryVideoIsShown) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double width;
        int perRow;
    };
    // The break lies at 550: a width of 549 still gives five in a row and 550 gives eight. A width
    // that is not a number compares false with everything, yet has to give a usable count, here
    // eight.
    for (const Case& item :
         {Case{300, 5}, Case{549, 5}, Case{550, 8}, Case{1000, 8}, Case{notANumber, 8}}) {
        EXPECT_EQ(VideoThumbnailArea::countPerRow(item.width), item.perRow) << item.width;
        // Left out for a width that is not a number, since the size would not be one either and
        // such a value equals nothing, itself included.
        if (!std::isnan(item.width)) {
            // For a width of 300 with five in a row: 300 - 6 - 20 is 274, a fifth of it is 54.8,
            // and less 4 that makes 50.8.
            EXPECT_DOUBLE_EQ(VideoThumbnailArea::thumbnailSize(item.width),
                             (item.width - 6 - 4.0 * item.perRow) / item.perRow - 4);
        }
    }
    // Just below the break a thumbnail is 523 / 5 - 4 = 100.6 wide and at the break 512 / 8 - 4 =
    // 60, so a slightly wider area shows clearly smaller pictures.
    EXPECT_DOUBLE_EQ(VideoThumbnailArea::thumbnailSize(549), (549 - 26) / 5.0 - 4);
    EXPECT_DOUBLE_EQ(VideoThumbnailArea::thumbnailSize(550), (550 - 38) / 8.0 - 4);

    // Seven videos at a phone's width wrap onto a second row, newest first, thumbnails made.
    registry->setValue(QStringLiteral("videos"), videos(7));
    VideoQuestionWidget* shown = videoQuestionOf(QStringLiteral("videos"));
    VideoThumbnailArea* area = shown->thumbnailArea();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->tiles().size(), 7u);
    ASSERT_TRUE(tilesSettled(area));
    EXPECT_DOUBLE_EQ(area->tiles().front()->side(),
                     qRound(VideoThumbnailArea::thumbnailSize(area->width())));
    // video6 was stored last and has the latest time, 10:06, so it comes first although the stored
    // list runs the other way.
    EXPECT_TRUE(area->videos().front().path().endsWith(QStringLiteral("video6.mp4")));
    EXPECT_GT(area->tiles()[5]->y(), area->tiles()[4]->y()) << "the sixth starts a new row";
    for (PhotoTile* tile : area->tiles()) {
        EXPECT_EQ(tile->state(), PhotoTile::State::shown);
    }
    // The picture is kept next to its video, with "_thumbnail.jpeg" in place of the ".mp4".
    EXPECT_TRUE(QFile::exists(mediaPath(QStringLiteral("videos/video0_thumbnail.jpeg"))));
}

TEST_F(VideoQuestionTest, StoredMapsThatAreNoVideosOrLieElsewhereAreLeftOutAndNotRead) {
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("secret.mp4"));
    // A real clip, so that a thumbnail could be made from it. With a broken file the missing
    // thumbnail at the end would prove nothing.
    QFile::copy(clipFolder_->filePath(QStringLiteral("clip.mp4")), foreign);
    // Five entries of which one is usable: the others lack a date, have a number for a path, are
    // no map, or point outside the job's folder.
    ValueList list{Value(videoAt(QStringLiteral("good.mp4"), 1)),
                   Value(ValueMap{{"path", mediaPath("videos/nodate.mp4")}}),
                   Value(ValueMap{{"path", 12}, {"createdDate", DateTime::local(2024)}}),
                   Value(QStringLiteral("not a map")),
                   Value(VideoItem(foreign, DateTime::local(2024, 1, 5, 11)).toJson())};
    registry->setValue(QStringLiteral("videos"), list);
    VideoQuestionWidget* shown = videoQuestionOf(QStringLiteral("videos"));
    // The label counts what is stored, all five entries, while the area shows only the one that
    // passed.
    EXPECT_TRUE(shown->uploadBox()->countLabel()->text().contains("<b>5</b>"));
    VideoThumbnailArea* area = shown->thumbnailArea();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->tiles().size(), 1u);
    ASSERT_TRUE(tilesSettled(area));
    EXPECT_EQ(area->tiles()[0]->state(), PhotoTile::State::shown);
    // Time for a wrong thumbnail to be written, which a slow machine only hides, never fails by.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("secret_thumbnail.jpeg"))));
}

TEST_F(VideoQuestionTest, UploadCopiesEveryChosenFileAsAnMp4InTheDialogsOrder) {
    registry->setClock(systemClock());
    const QByteArray clip = bytesOf(clipFolder_->filePath(QStringLiteral("clip.mp4")));
    // Each file gets different bytes, which is what lets the comparison below tell the order. The
    // endings added to the clip also show that the content is copied as it is and only the name
    // becomes an .mp4.
    const QStringList chosen = {fileOutside(QStringLiteral("walk.mp4"), clip),
                                fileOutside(QStringLiteral("roof.mov"), clip + "mov"),
                                fileOutside(QStringLiteral("yard.webm"), clip + "webm")};
    VideoQuestionWidget* shown = videoQuestionOf(QStringLiteral("videos"));
    // Connected before the click, because a spy does not see signals sent before it existed.
    QSignalSpy finished(shown, &VideoQuestionWidget::uploadFinished);
    QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    ASSERT_TRUE(chooseInDialog(chosen));
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(finished.front().at(0).toInt(), 3);
    // A video upload's progress card stays half as long as a photo upload's.
    EXPECT_EQ(shown->uploadProgressLinger(), std::chrono::seconds(1));

    const ValueList list = storedList(QStringLiteral("videos"));
    ASSERT_EQ(list.size(), 3u);
    QStringList names;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const ValueMap& map = *list[index].asMap();
        // These keys, in this order and spelling, are the stored form of a video, so renaming one
        // would change what answers contain.
        EXPECT_EQ(map.keys(),
                  (QStringList{"path", "createdDate", "isAnnotated", "orignalVideoItemPath"}));
        EXPECT_TRUE(pathOf(list[index]).startsWith(mediaPath(QStringLiteral("videos/"))));
        names << QFileInfo(pathOf(list[index])).fileName();
        EXPECT_TRUE(names.back().endsWith(QStringLiteral(".mp4")));
        EXPECT_EQ(bytesOf(pathOf(list[index])), bytesOf(chosen[index])) << "in the dialog's order";
    }
    // Putting the names in a set shows that none is used twice; two equal names would leave fewer
    // than three.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 3);
    settleWithGuard(nullptr);
    EXPECT_TRUE(shown->uploadBox()->countLabel()->text().contains("<b>3</b>"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return host->dialogs().empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(VideoQuestionTest, AFailedCopyIsNamedTheOthersAddedAndOnlyTheCardCloses) {
    registry->setClock(systemClock());
    const QByteArray clip = bytesOf(clipFolder_->filePath(QStringLiteral("clip.mp4")));
    const QString good = fileOutside(QStringLiteral("good.mp4"), clip);
    // A file without bytes is what makes one of the two copies fail.
    const QString empty = fileOutside(QStringLiteral("empty.mov"), QByteArray());
    VideoQuestionWidget* shown = videoQuestionOf(QStringLiteral("videos"));
    QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    ASSERT_TRUE(chooseInDialog({good, empty}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return alert() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(alert()->titleLabel()->text(), QStringLiteral("Error"));
    EXPECT_TRUE(alert()->contentLabel()->text().contains(QStringLiteral("empty.mov")));
    EXPECT_FALSE(alert()->contentLabel()->text().contains(QStringLiteral("good.mp4")));
    EXPECT_EQ(host->dialogs().size(), 1u) << "the progress card closed first";
    ASSERT_TRUE(pressAlertButton(QStringLiteral("OK")));
    EXPECT_EQ(storedList(QStringLiteral("videos")).size(), 1u);
    QStringList kept = filesIn(QStringLiteral("videos"));
    // The good video's thumbnail may or may not be written by now and lies in the same folder, so
    // it is taken out before counting.
    kept.removeIf([](const QString& name) { return name.contains("_thumbnail"); });
    EXPECT_EQ(kept.size(), 1) << "no half-written file";

    // The card of the next upload closes by itself, not the page opened meanwhile.
    QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    // Choosing the same file again adds a second entry instead of replacing the first, hence the
    // wait for two.
    ASSERT_TRUE(chooseInDialog({good}));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return storedList(QStringLiteral("videos")).size() == 2u; },
                        tarnwell::testing::remainingTestWaitMs()));
    // The page is opened while the progress card may still be up. A card that closed whatever lies
    // on top would take this page with it.
    auto* page = new QWidget;
    host->push(page);
    // Turns null when the page is deleted, so the check below can tell without touching a widget
    // that is gone.
    QPointer<QWidget> opened(page);
    EXPECT_TRUE(QTest::qWaitFor([this] { return host->dialogs().empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Time for a wrong pop to show, which a slow machine only hides, never fails by.
    QTest::qWait(1200);
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(host->topPage(), page);
}

TEST_F(VideoQuestionTest, ReadOnlyRecordsAndCopiesNothingAndItsViewerHasNoDelete) {
    registry->setValue(QStringLiteral("locked"), videos(2));
    VideoQuestionWidget* locked =
        videoQuestionOf(QStringLiteral("locked"), R"({"readonlyIf": true})");
    QTest::mouseClick(locked->captureButton(), Qt::LeftButton);
    QTest::mouseClick(locked->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    // Neither click did anything: no camera page was pushed and no file dialog is open.
    EXPECT_TRUE(host->pages().empty());
    EXPECT_EQ(FileDialogPicker::openDialog(), nullptr);

    ASSERT_NE(locked->thumbnailArea(), nullptr);
    QTest::mouseClick(locked->thumbnailArea()->tiles().front(), Qt::LeftButton);
    deliverEvents();
    auto* viewer = qobject_cast<DisplayVideoScreen*>(host->topPage());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->deleteButton(), nullptr);
    EXPECT_TRUE(viewer->video().path().endsWith(QStringLiteral("video1.mp4"))) << "newest first";
    // Closes the viewer, so that the page on top in the next part can only be the camera.
    host->pop(viewer);
    deliverEvents();

    // An open question's capture button opens the video camera; the area is rebuilt on return.
    VideoQuestionWidget* open = videoQuestionOf(QStringLiteral("open"));
    QTest::mouseClick(open->captureButton(), Qt::LeftButton);
    deliverEvents();
    auto* camera = qobject_cast<TakeVideoScreen*>(host->topPage());
    ASSERT_NE(camera, nullptr);
    // Stores a video directly while the camera page is up, in place of a recording. Going back has
    // to make the question read its answer again and show the new tile.
    registry->setValue(QStringLiteral("open"), ValueList{Value(videoAt("taken.mp4", 30))});
    host->pop(camera);
    ASSERT_TRUE(tarnwell::testing::waitUntil(
        [&] {
            settle();
            return open->thumbnailArea() != nullptr && open->thumbnailArea()->tiles().size() == 1;
        },
        "the taken video's tile"));
    ASSERT_NE(open->thumbnailArea(), nullptr);
    EXPECT_EQ(open->thumbnailArea()->tiles().size(), 1u);
}

TEST_F(VideoQuestionTest, Screenshots) {
    const std::pair<const char*, QSizeF> devices[] = {{"phone", kPhonePortrait},
                                                      {"tablet_landscape", kTabletLandscape},
                                                      {"tablet_portrait", kTabletPortrait}};
    const ValueList several = videos(6);
    registry->setValue(QStringLiteral("several"), several);
    // Shares the first two videos with the other question, so nothing more has to be copied.
    registry->setValue(QStringLiteral("locked"), ValueList(several.begin(), several.begin() + 2));
    for (const auto& [device, size] : devices) {
        window->resize(size.toSize());
        // Starts each device with an empty window. The widgets go first because they are reached
        // through their views, which are dropped only afterwards.
        for (const std::unique_ptr<ElementView>& view : views) {
            delete static_cast<ElementWidgetView*>(view.get())->widget();
        }
        views.clear();
        deliverEvents();
        const ElementContext where = contextFor(size);
        videoQuestionOf(QStringLiteral("none"), R"({"caption": "Walk-round video"})", where);
        VideoQuestionWidget* some =
            videoQuestionOf(QStringLiteral("several"),
                            R"({"caption": "Site videos", "helpText": "Newest first"})", where);
        VideoQuestionWidget* locked = videoQuestionOf(
            QStringLiteral("locked"), R"({"caption": "Signed off", "readonlyIf": true})", where);
        for (VideoQuestionWidget* shown : {some, locked}) {
            ASSERT_NE(shown->thumbnailArea(), nullptr);
            // A picture taken earlier could show tiles that are still loading and would differ
            // from run to run.
            EXPECT_TRUE(tilesSettled(shown->thumbnailArea()));
        }
        settle();
        saveScreenshot(QStringLiteral("quillmere_video_question_%1").arg(device));
    }
}

}  // namespace
}  // namespace quillmere::testing
