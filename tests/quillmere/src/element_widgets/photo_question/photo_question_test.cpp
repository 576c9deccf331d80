// The photo question in a form window: its input row, its cached row of tiles, the camera and
// the viewer on the window's page host, and uploads through the real Qt file dialog onto a
// temporary media folder.
#include "quillmere/src/element_widgets/photo_question/photo_question_widget.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/media/display_photo_screen.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"
#include "quillmere/src/custom_widgets/media/scaled_image_loader.h"
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"
#include "quillmere/src/custom_widgets/media/upload_progress_dialog.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_property.h"
#include "quillmere/src/element_widgets/photo_question/photo_thumbnail_row.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"
#include "support/photo_question_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// Shares three helpers among the tests: waiting for decoded tiles, driving an upload through the
// file dialog, and making source files to choose from.
class PhotoQuestionTest : public PhotoQuestionFixture {
protected:
    // Waits until every tile of the row has finished decoding.
    static bool tilesSettled(PhotoThumbnailRow* row) {
        // qWaitFor keeps the event loop running between polls, so finished decodes can still be
        // delivered. It returns false once the test's remaining time is used up, and callers
        // assert on that result.
        return QTest::qWaitFor(
            [row] {
                // A failed tile counts as finished too, so callers check afterwards whether a tile
                // is shown or failed. A row without tiles passes at once.
                return std::ranges::all_of(row->tiles(), [](PhotoTile* tile) {
                    return tile->state() != PhotoTile::State::loading;
                });
            },
            tarnwell::testing::remainingTestWaitMs());
    }
    // Runs an upload of the files through the dialog and waits for the copies.
    bool uploadThrough(PhotoQuestionWidget* shown, const QStringList& files) {
        // The spy has to exist before the click: it records emissions from its creation onwards,
        // so a quick upload would otherwise finish unseen and the wait below would run out.
        QSignalSpy finished(shown, &PhotoQuestionWidget::uploadFinished);
        QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
        deliverEvents();
        if (!chooseInDialog(files)) {
            return false;
        }
        // An empty list stands for cancelling the dialog. No file is copied then, so the helper
        // returns without waiting for an uploadFinished signal.
        if (files.isEmpty()) {
            return true;
        }
        const bool done = QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                                          tarnwell::testing::remainingTestWaitMs());
        // Runs on a timeout as well; the earlier result in done is what the caller gets.
        settle();
        return done;
    }
    // Writes a file into the "chosen" folder of the temporary directory, away from where uploads
    // are stored, and returns its path. The QFile is closed when it leaves scope, so the bytes are
    // on disk for the caller. Empty bytes give a file of length zero, which some tests overwrite
    // with a picture and one uses as a failing upload.
    QString fileOutside(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("chosen/") + name);
        // QFile::open does not create missing parent folders, so the folder has to be there first;
        // mkpath also succeeds when it already exists.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

TEST_F(PhotoQuestionTest, TheModelFixesItsPropertiesAndReadsNoOnChanged) {
    // The arguments contradict what this kind of question fixes: the clear icon is asked for, the
    // form field is refused, and two values and a change action are given. The checks below show
    // that none of them gets through.
    const auto model = PhotoQuestionProperty::fromMap(ValueMap{{"caption", "Site"},
                                                               {"showClearIcon", true},
                                                               {"needsFormField", false},
                                                               {"defaultValue", "ignored"},
                                                               {"calculatedValue", "ignored"},
                                                               {"onChanged", "answer.changed"}});
    EXPECT_EQ(model->typeName(), QStringLiteral("photo_question"));
    EXPECT_FALSE(model->showClearIcon());
    EXPECT_TRUE(model->needsFormField());
    EXPECT_FALSE(model->calculatedValue());
    EXPECT_FALSE(model->defaultValue());
    EXPECT_FALSE(model->onChanged());
    // Checked in the JSON as well as through the getter, so that writing the model out does not
    // bring the action back.
    EXPECT_FALSE(model->toJson().contains(QStringLiteral("onChanged")));
}

TEST_F(PhotoQuestionTest, TheRowsTilesFollowTheWidthAndTheCount) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // The field more is the number on the last tile, and has no value when all photos fit.
    struct Case {
        double width;
        int count;
        int tiles;
        std::optional<int> more;
    };
    // The limit is 5 tiles below a width of 550 and 8 from there on, which 549.9 and 550 check on
    // either side. Twelve photos at 500 give 5 tiles, the last saying 7 more, since 12 - 5 = 7. A
    // width that is not a number falls on the side of 8.
    const Case cases[] = {
        {500, 4, 4, std::nullopt}, {500, 5, 5, std::nullopt}, {500, 6, 5, 1},
        {500, 12, 5, 7},           {549.9, 6, 5, 1},          {550, 9, 8, 1},
        {800, 8, 8, std::nullopt}, {800, 7, 7, std::nullopt}, {notANumber, 9, 8, 1},
    };
    // Built on the root of the media folder, so the photos made next lie inside what the row may
    // read.
    const MediaPathGuard guard(mediaPath(QString()));
    const std::vector<PhotoItem> all = photoItems(12);
    for (const Case& item : cases) {
        SCOPED_TRACE(
            QStringLiteral("width %1, %2 photos").arg(item.width).arg(item.count).toStdString());
        // Takes the first photos of one shared list, so each case shows the same files in the same
        // order and differs in width and count alone.
        const std::vector<PhotoItem> some(all.begin(), all.begin() + item.count);
        PhotoThumbnailRow row(some, item.width, guard, *standInTheme());
        const int limit = PhotoThumbnailRow::tileLimit(item.width);
        ASSERT_EQ(static_cast<int>(row.tiles().size()), item.tiles);
        // The side depends on the limit, not on how many tiles are present: 4 and 5 photos at
        // width 500 both give (500 - 6 - 20) / 5 - 4 = 90.8.
        const double side = (item.width - 6 - 4.0 * limit) / limit - 4;
        for (std::size_t index = 0; index < row.tiles().size(); ++index) {
            PhotoTile* tile = row.tiles()[index];
            // A NaN never compares equal, not even to itself, so that case needs its own branch.
            // The row has to turn such a side into 0 instead of passing it on to the layout.
            if (std::isnan(side)) {
                EXPECT_EQ(tile->side(), 0);
            } else {
                EXPECT_DOUBLE_EQ(tile->side(), side);
            }
            // A tile opens the photo at its own position, and that includes the last tile when it
            // carries a number.
            EXPECT_EQ(row.indexOpenedBy(index), static_cast<int>(index));
            // The number may sit on the last tile alone; the tiles before it must have none, even
            // when photos are left over.
            EXPECT_EQ(tile->more(), index + 1 == row.tiles().size() ? item.more : std::nullopt);
            // The first row cut the thumbnail files that the later rows show.
            EXPECT_EQ(tile->source().section(QLatin1Char('/'), -1).remove("_thumbnail"),
                      some[index].path().section(QLatin1Char('/'), -1))
                << "newest first";
        }
    }
    // Fixed numbers guard the formula itself, which the loop above merely repeats: (800 - 6 - 32)
    // / 8 - 4 = 91.25.
    EXPECT_DOUBLE_EQ(PhotoThumbnailRow::tileSize(800, 8), 91.25);
    EXPECT_DOUBLE_EQ(PhotoThumbnailRow::tileSize(500, 5), 90.8);
}

TEST_F(PhotoQuestionTest, CountAndColoursTellTheState) {
    struct Case {
        const char* args;
        int count;
        QColor colour;
    };
    // Being read-only decides the colour whatever the count is; otherwise the colour tells an
    // empty question from one with photos.
    const Case cases[] = {
        {"{}", 0, PhotoUploadBox::kEmptyCount},
        {"{}", 3, PhotoUploadBox::kCount},
        {R"({"readonlyIf": true})", 3, PhotoUploadBox::kReadOnlyCount},
        {R"({"readonlyIf": true})", 0, PhotoUploadBox::kReadOnlyCount},
    };
    int id = 0;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.args);
        // Each case has its own registry key, so the photos of one do not turn up in the count of
        // the next.
        const QString key = QStringLiteral("photos%1").arg(id++);
        // With a count of 0 the key is left unset, which lets the last check of this test see that
        // building the widget does not store an empty list.
        if (item.count > 0) {
            registry->setValue(key, photos(item.count));
        }
        PhotoQuestionWidget* shown = question(key, QString::fromUtf8(item.args));
        ASSERT_NE(shown, nullptr);
        const QLabel* count = shown->uploadBox()->countLabel();
        EXPECT_TRUE(count->text().contains(QStringLiteral("<b>%1</b> added").arg(item.count)));
        // QColor::name gives the colour as hex text, so this finds the colour inside the label's
        // rich text and needs no look at the painted pixels.
        EXPECT_TRUE(count->text().contains(item.colour.name()));
        // The row is a null pointer as long as there is nothing to show, so code that uses
        // thumbnailRow has to check it first.
        EXPECT_EQ(shown->thumbnailRow() != nullptr, item.count > 0);
    }
    EXPECT_EQ(PhotoUploadBox::countText(0), QStringLiteral("0 added"));
    EXPECT_TRUE(stored(QStringLiteral("photos0")).isNull()) << "no value is no empty list";
}

TEST_F(PhotoQuestionTest, TheCameraButtonFollowsTheDeviceTheBoxAndTheState) {
    struct Device {
        QSizeF window;
        int width;
        double icon;
    };
    // The tablet's width changes with its orientation: 160 upright but 100 on its side, where the
    // icon drops back to the phone's 20.
    const Device devices[] = {
        {kPhonePortrait, 80, 20}, {kTabletPortrait, 160, 28}, {kTabletLandscape, 100, 20}};
    int id = 0;
    for (const Device& device : devices) {
        // The window and the context passed to the question get the same size, so layout and
        // device choice agree.
        window->resize(device.window.toSize());
        PhotoQuestionWidget* shown =
            question(QStringLiteral("device%1").arg(id++), "{}", contextFor(device.window));
        PhotoCameraButton* camera = shown->cameraButton();
        EXPECT_EQ(camera->width(), device.width);
        EXPECT_EQ(camera->icon().width(), device.icon);
        EXPECT_GT(shown->measuredBoxHeight(), 0);
        // The measured height is a double while a widget's height is a whole number, hence the
        // rounding before the comparison.
        EXPECT_EQ(camera->height(), qRound(shown->measuredBoxHeight()))
            << "as high as the input box";
        EXPECT_EQ(camera->background(), standInTheme()->colorScheme.primary);
    }
    // Before the box has been measured there is no usable height, so 0 and NaN both fall back to
    // 44.
    EXPECT_EQ(PhotoCameraButton::heightFor(0), 44);
    EXPECT_EQ(PhotoCameraButton::heightFor(std::numeric_limits<double>::quiet_NaN()), 44);

    PhotoQuestionWidget* readOnly = question(QStringLiteral("readOnly"), R"({"readonlyIf": true})");
    EXPECT_EQ(readOnly->cameraButton()->background(), standInTheme()->colorScheme.disabled);

    PhotoQuestionWidget* required = question(QStringLiteral("required"), R"({"requiredIf": true})");
    // Noted before validation, because the error line makes the field taller; the button must
    // neither grow with it nor slide down.
    const int bottomBefore = required->cameraButton()->geometry().bottom();
    // The question has no value, so the required check fails and brings up the error line that the
    // next checks depend on.
    required->formField()->validate();
    settle();
    ASSERT_TRUE(required->inputDecorator()->errorLine()->isVisible());
    EXPECT_EQ(required->cameraButton()->background(), standInTheme()->colorScheme.onError);
    EXPECT_EQ(required->cameraButton()->height(), qRound(required->measuredBoxHeight()));
    EXPECT_EQ(required->cameraButton()->geometry().bottom(), bottomBefore)
        << "lined up with the box above the error line";
}

TEST_F(PhotoQuestionTest, TheCameraOpensOverTheWindowAndTheRowIsRebuiltOnReturn) {
    registry->setValue(QStringLiteral("photos"), photos(2));
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    ASSERT_NE(shown->thumbnailRow(), nullptr);
    ASSERT_EQ(shown->thumbnailRow()->tiles().size(), 2u);

    QTest::mouseClick(shown->cameraButton(), Qt::LeftButton);
    deliverEvents();
    // The cast gives null both when no page is open and when another kind of page is on top, so
    // one check covers both.
    auto* camera = qobject_cast<TakePhotoScreen*>(host->topPage());
    ASSERT_NE(camera, nullptr);
    // What the shutter would have appended meanwhile.
    ValueList list = storedList(QStringLiteral("photos"));
    // Appended at the end of the stored list, yet expected as the first tile after the return.
    list.emplace_back(photoAt(QStringLiteral("taken.jpg"), 30));
    registry->setValue(QStringLiteral("photos"), list);
    host->pop(camera);
    settleWithGuard(shown);
    // The row is fetched again, since closing the camera replaces it and a pointer kept from
    // before would be stale.
    ASSERT_NE(shown->thumbnailRow(), nullptr);
    ASSERT_EQ(shown->thumbnailRow()->tiles().size(), 3u);
    EXPECT_TRUE(shown->thumbnailRow()->tiles().front()->source().endsWith("taken.jpg"));

    PhotoQuestionWidget* readOnly = question(QStringLiteral("other"), R"({"readonlyIf": true})");
    // Neither button may react on a read-only question: no page may open and no file dialog may
    // appear. The camera page from the first half has been popped already, so the list of pages
    // must be empty.
    QTest::mouseClick(readOnly->cameraButton(), Qt::LeftButton);
    QTest::mouseClick(readOnly->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_TRUE(host->pages().empty());
    EXPECT_EQ(FileDialogPicker::openDialog(), nullptr);
}

TEST_F(PhotoQuestionTest, TheCachedRowKeepsItsTilesUntilTheViewerCloses) {
    registry->setValue(QStringLiteral("photos"), photos(3));
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    // A QPointer becomes null when the row is destroyed. A new row that happened to get the same
    // address could therefore not pass for the old one in the comparisons below.
    QPointer<PhotoThumbnailRow> row = shown->thumbnailRow();
    ASSERT_NE(row, nullptr);
    const double side = row->tiles().front()->side();
    // Widening the window would give larger tiles if the row were built again, so an unchanged
    // side shows that it was kept.
    window->resize(1280, 800);
    settle();
    EXPECT_EQ(shown->thumbnailRow(), row.data());
    EXPECT_EQ(row->tiles().front()->side(), side);
    // Another change of the value leaves the row as well.
    ValueList list = storedList(QStringLiteral("photos"));
    list.emplace_back(photoAt(QStringLiteral("late.jpg"), 40));
    registry->setValue(QStringLiteral("photos"), list);
    settle();
    EXPECT_EQ(shown->thumbnailRow(), row.data());
    // The count follows the stored value at once, while the cached row still shows 3 tiles.
    EXPECT_TRUE(shown->uploadBox()->countLabel()->text().contains("<b>4</b>"));

    QTest::mouseClick(row->tiles()[1], Qt::LeftButton);
    deliverEvents();
    auto* viewer = qobject_cast<DisplayPhotoScreen*>(host->topPage());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentIndex(), 1);
    // The viewer gets the value as it is now, 4 photos, and not the 3 that the cached row was
    // built from.
    EXPECT_EQ(viewer->photos().size(), 4u);
    host->pop(viewer);
    settleWithGuard(shown);
    ASSERT_NE(shown->thumbnailRow(), nullptr);
    EXPECT_EQ(shown->thumbnailRow()->tiles().size(), 4u);
    // Closing the viewer is what renews the row, and it then takes up both changes: the fourth
    // photo and the wider window.
    EXPECT_GT(shown->thumbnailRow()->tiles().front()->side(), side) << "built at the new width";
}

TEST_F(PhotoQuestionTest, TheMoreTileOpensTheViewerAtTheLastShownIndex) {
    registry->setValue(QStringLiteral("photos"), photos(6));
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    PhotoThumbnailRow* row = shown->thumbnailRow();
    // Six photos against a limit of 5 leave one over, so the fifth tile carries the number 1.
    ASSERT_EQ(row->tiles().size(), 5u);
    EXPECT_EQ(row->tiles().back()->more(), 1);
    QTest::mouseClick(row->tiles().back(), Qt::LeftButton);
    deliverEvents();
    auto* viewer = qobject_cast<DisplayPhotoScreen*>(host->topPage());
    ASSERT_NE(viewer, nullptr);
    // The last tile leads to the photo it shows, index 4, and not to the first hidden one at index
    // 5.
    EXPECT_EQ(viewer->currentIndex(), 4);
}

TEST_F(PhotoQuestionTest, StoredMapsThatAreNoPhotosAreLeftOutAndForeignPathsAreNotRead) {
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("secret.jpg"));
    // A real picture is written here, so its tile can fail because of where the file lies and not
    // because of broken content.
    writeJpeg(foreign, 64, 48);
    // Five entries, two of which are well-formed photos. The second lacks a date, the third has a
    // number as its path and the fourth is plain text. The fifth is complete but points outside
    // the media folder, so it keeps a tile and fails there.
    ValueList list{Value(photoAt(QStringLiteral("good.jpg"), 1)),
                   Value(ValueMap{{"path", mediaPath("photos/nodate.jpg")}}),
                   Value(ValueMap{{"path", 12}, {"createdDate", DateTime::local(2024)}}),
                   Value(QStringLiteral("not a map")),
                   Value(PhotoItem(foreign, DateTime::local(2024, 1, 5, 11)).toJson())};
    registry->setValue(QStringLiteral("photos"), list);
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    EXPECT_TRUE(shown->uploadBox()->countLabel()->text().contains("<b>5</b>"))
        << "the count is the list's length";
    PhotoThumbnailRow* row = shown->thumbnailRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->tiles().size(), 2u);
    // The states below mean something only after decoding; until then a tile still reports
    // loading.
    ASSERT_TRUE(tilesSettled(row));
    EXPECT_EQ(row->tiles()[0]->state(), PhotoTile::State::failed) << "the foreign path";
    // The refused path is not even kept as the tile's source.
    EXPECT_TRUE(row->tiles()[0]->source().isEmpty());
    EXPECT_EQ(row->tiles()[1]->state(), PhotoTile::State::shown);
    // Showing a photo can write a thumbnail file for it, so this makes sure that nothing was
    // written beside the foreign file either.
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("secret_thumbnail.jpg"))));
}

TEST_F(PhotoQuestionTest, UploadCopiesTheChosenFilesInOrderOneAfterAnother) {
    // The spacing of the creation times is measured further down, which needs a clock that moves
    // while the copies run.
    registry->setClock(systemClock());
    // Called for the folder and the path; the empty file is then overwritten with a picture.
    const QString first = fileOutside(QStringLiteral("first.jpg"), QByteArray());
    writeJpeg(first, 80, 60);
    const QString second = fileOutside(QStringLiteral("second.png"), QByteArray());
    QImage(30, 20, QImage::Format_RGB32).save(second, "PNG");
    const QString third = fileOutside(QStringLiteral("third.jpg"), QByteArray());
    writeJpeg(third, 60, 80);
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    ASSERT_TRUE(uploadThrough(shown, {first, second, third}));

    const ValueList list = storedList(QStringLiteral("photos"));
    ASSERT_EQ(list.size(), 3u);
    QStringList names;
    std::vector<DateTime> times;
    for (const Value& entry : list) {
        const ValueMap& map = *entry.asMap();
        // The keys are compared in order, and the two optional ones have to be present with a null
        // value instead of being left out.
        EXPECT_EQ(map.keys(),
                  (QStringList{"path", "createdDate", "isAnnotated", "orignalPhotoItemPath"}));
        EXPECT_TRUE(map.find(QStringLiteral("isAnnotated"))->isNull());
        EXPECT_TRUE(map.find(QStringLiteral("orignalPhotoItemPath"))->isNull());
        names << QFileInfo(pathOf(entry)).fileName();
        times.push_back(*map.find(QStringLiteral("createdDate"))->asDateTime());
        EXPECT_TRUE(pathOf(entry).startsWith(mediaPath(QStringLiteral("photos/"))));
        EXPECT_TRUE(names.back().endsWith(QStringLiteral(".jpg")));
    }
    // A set drops duplicates, so a size of 3 proves that no two copies share a file name.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 3);
    // Neighbouring copies lie at least 100 milliseconds apart, so their creation times can neither
    // tie nor run backwards, and the order of choosing stays readable from the times.
    for (std::size_t index = 1; index < times.size(); ++index) {
        EXPECT_GE(times[index].millisecondsSinceEpoch() - times[index - 1].millisecondsSinceEpoch(),
                  100);
    }
    EXPECT_EQ(bytesOf(pathOf(list[0])), bytesOf(first));
    EXPECT_EQ(bytesOf(pathOf(list[1])), bytesOf(second)) << "the PNG byte for byte under .jpg";
    ASSERT_NE(shown->thumbnailRow(), nullptr);
    // The tile may show a thumbnail file, whose name departs from the photo's further along, so
    // the comparison stops after the first 18 characters.
    EXPECT_EQ(shown->thumbnailRow()->tiles().front()->source().section('/', -1).left(18),
              names[2].left(18))
        << "the last chosen shows first";

    // The card closes two seconds after the copies.
    EXPECT_EQ(host->dialogs().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([this] { return host->dialogs().empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(PhotoQuestionTest, CancellingTheDialogChangesNothing) {
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    ASSERT_TRUE(uploadThrough(shown, {}));
    settle();
    // Cancelling must leave the value null; an empty list would count as a change.
    EXPECT_TRUE(stored(QStringLiteral("photos")).isNull());
    EXPECT_TRUE(host->dialogs().empty());
    EXPECT_TRUE(filesIn(QStringLiteral("photos")).isEmpty());
}

TEST_F(PhotoQuestionTest, FailedCopiesAreNamedAndTheOthersAdded) {
    registry->setClock(systemClock());
    const QString good = fileOutside(QStringLiteral("good.jpg"), QByteArray());
    writeJpeg(good, 40, 30);
    // A source of length zero is treated as a failed copy and named in the alert, even though it
    // can be opened.
    const QString empty = fileOutside(QStringLiteral("empty.jpg"), QByteArray());
    const QString vanishing = fileOutside(QStringLiteral("vanishing.jpg"), "bytes");
    // Copying does not look at the content, so this text file is added like a photo and fails
    // later, when its tile is decoded.
    const QString notAnImage = fileOutside(QStringLiteral("notes.jpg"), "plain text, no picture");
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    QSignalSpy finished(shown, &PhotoQuestionWidget::uploadFinished);
    // The steps of uploadThrough are written out here, because a file has to vanish between the
    // choice and its copy and the alert has to be answered on the way.
    QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    ASSERT_TRUE(chooseInDialog({good, empty, vanishing, notAnImage}));
    // Gone before its turn: the first copy takes at least its pause.
    QFile::remove(vanishing);
    ASSERT_TRUE(QTest::qWaitFor([this] { return alert() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(alert()->titleLabel()->text(), QStringLiteral("Error"));
    EXPECT_TRUE(alert()->contentLabel()->text().contains(QStringLiteral("empty.jpg")));
    EXPECT_TRUE(alert()->contentLabel()->text().contains(QStringLiteral("vanishing.jpg")));
    EXPECT_FALSE(alert()->contentLabel()->text().contains(QStringLiteral("good.jpg")));
    EXPECT_EQ(host->dialogs().size(), 1u) << "the progress card closed first";
    ASSERT_TRUE(pressAlertButton(QStringLiteral("OK")));
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(finished.front().at(0).toInt(), 2);
    settleWithGuard(shown);

    const ValueList list = storedList(QStringLiteral("photos"));
    ASSERT_EQ(list.size(), 2u);
    QStringList photoFiles = filesIn(QStringLiteral("photos"));
    // Thumbnail files lie in the same folder as the photos, so they are taken out before counting
    // what the upload left behind.
    photoFiles.removeIf([](const QString& name) { return name.contains("_thumbnail"); });
    EXPECT_EQ(photoFiles.size(), 2)
        << "no half-written file is left: " << photoFiles.join(' ').toStdString();
    // The text kept under ".jpg" shows the placeholder and breaks nothing else.
    PhotoThumbnailRow* row = shown->thumbnailRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tilesSettled(row));
    // The last file added comes first in the row, so tile 0 is the text file and tile 1 the good
    // picture.
    EXPECT_EQ(row->tiles()[0]->state(), PhotoTile::State::failed);
    EXPECT_EQ(row->tiles()[1]->state(), PhotoTile::State::shown);
}

TEST_F(PhotoQuestionTest, TheProgressCardClosesWhenTheQuestionHasGone) {
    registry->setClock(systemClock());
    QStringList chosen;
    for (int index = 0; index < 3; ++index) {
        const QString path = fileOutside(QStringLiteral("chosen%1.jpg").arg(index), QByteArray());
        writeJpeg(path, 40, 30);
        chosen << path;
    }
    PhotoQuestionWidget* shown = question(QStringLiteral("photos"));
    QTest::mouseClick(shown->uploadBox()->uploadButton(), Qt::LeftButton);
    deliverEvents();
    ASSERT_TRUE(chooseInDialog(chosen));
    // The card must be up before the question is removed, or its closing at the end would prove
    // nothing.
    ASSERT_EQ(host->dialogs().size(), 1u);
    EXPECT_NE(qobject_cast<UploadProgressDialog*>(host->dialogs().front()), nullptr);
    // The panel shows something else meanwhile.
    QPointer<PhotoQuestionWidget> gone(shown);
    delete lastView();
    views.clear();
    deliverEvents();
    // Makes sure the question is really destroyed while the upload is pending; otherwise the waits
    // below would test the ordinary case.
    ASSERT_TRUE(gone.isNull());
    // The remaining copies go on without the widget and still reach the registry, so all three
    // chosen files are stored.
    EXPECT_TRUE(QTest::qWaitFor([this] { return storedList("photos").size() == 3; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return host->dialogs().empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(PhotoQuestionTest, Screenshots) {
    const std::pair<const char*, QSizeF> devices[] = {{"phone", kPhonePortrait},
                                                      {"tablet_landscape", kTabletLandscape},
                                                      {"tablet_portrait", kTabletPortrait}};
    ValueList three;
    ValueList many;
    // The first 3 of the 11 photos go into both lists, so one question shows a short row and
    // another a row with photos left over.
    for (int index = 0; index < 11; ++index) {
        const ValueMap photo = photoAt(QStringLiteral("shot%1.jpg").arg(index), index, 400, 300);
        if (index < 3) {
            three.emplace_back(photo);
        }
        many.emplace_back(photo);
    }
    registry->setValue(QStringLiteral("three"), three);
    registry->setValue(QStringLiteral("many"), many);
    registry->setValue(QStringLiteral("locked"), three);
    for (const auto& [device, size] : devices) {
        window->resize(size.toSize());
        for (const std::unique_ptr<ElementView>& view : views) {
            // The widgets are reached through their views, so they have to be deleted before the
            // list of views is cleared.
            delete static_cast<ElementWidgetView*>(view.get())->widget();
        }
        views.clear();
        deliverEvents();
        const ElementContext where = contextFor(size);
        question(QStringLiteral("none"), R"({"caption": "Site photos"})", where);
        PhotoQuestionWidget* few =
            question(QStringLiteral("three"), R"({"caption": "Damage"})", where);
        PhotoQuestionWidget* lots = question(
            QStringLiteral("many"), R"({"caption": "Survey", "helpText": "Newest first"})", where);
        PhotoQuestionWidget* locked = question(
            QStringLiteral("locked"), R"({"caption": "Signed off", "readonlyIf": true})", where);
        for (PhotoQuestionWidget* shown : {few, lots, locked}) {
            ASSERT_NE(shown->thumbnailRow(), nullptr);
            // Waits for the decoding, so the saved picture shows photos and not tiles that are
            // still loading.
            EXPECT_TRUE(tilesSettled(shown->thumbnailRow()));
        }
        settle();
        saveScreenshot(QStringLiteral("quillmere_photo_question_%1").arg(device));
    }
}

TEST(ScaledImageLoaderTest, PhotosAreDecodedUprightAtTheSizeShown) {
    QTemporaryDir folder;
    const QString turned = folder.filePath(QStringLiteral("turned.jpg"));
    // With 6 as its last argument, a picture stored as 400 by 200 comes out as 200 by 400 when
    // upright.
    writeJpeg(turned, 400, 200, 6);
    // An empty QSize means no box to fit, so the picture is decoded at its full size.
    const DecodedImage whole = ScaledImageLoader::decode(turned, QSize(), ImageFit::contain);
    EXPECT_EQ(whole.uprightSize, QSize(200, 400));
    EXPECT_EQ(whole.image.size(), QSize(200, 400));
    // Cover fills the box: the upright width of 200 shrinks to 50, a quarter, and the height of
    // 400 becomes 100 and sticks out.
    const DecodedImage small = ScaledImageLoader::decode(turned, QSize(50, 50), ImageFit::cover);
    EXPECT_EQ(small.image.size(), QSize(50, 100));
    // Contain keeps the whole picture inside: the height of 400 shrinks to 50, an eighth, and the
    // width of 200 becomes 25.
    const DecodedImage fitted = ScaledImageLoader::decode(turned, QSize(50, 50), ImageFit::contain);
    EXPECT_EQ(fitted.image.size(), QSize(25, 50));

    struct Case {
        QSize stored;
        bool turned;
        QSize box;
        ImageFit fit;
        QSize decoded;
    };
    // Cover scales 4000 by 3000 by 1/30, and the width of 133.3 is rounded up to 134 so the box
    // stays filled. Contain scales by 1/40. A turned picture still gets its size in stored
    // orientation: upright it is 75 by 100, stored 100 by 75. A picture smaller than the box is
    // not enlarged.
    const Case cases[] = {
        {{4000, 3000}, false, {100, 100}, ImageFit::cover, {134, 100}},
        {{4000, 3000}, false, {100, 100}, ImageFit::contain, {100, 75}},
        {{4000, 3000}, true, {100, 100}, ImageFit::contain, {100, 75}},
        {{40, 30}, false, {100, 100}, ImageFit::cover, {40, 30}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(ScaledImageLoader::decodeSize(item.stored, item.turned, item.box, item.fit),
                  item.decoded);
    }
    const QString corrupt = folder.filePath(QStringLiteral("corrupt.jpg"));
    QFile file(corrupt);
    file.open(QIODevice::WriteOnly);
    // The space after the last escape is needed: without it the b of "broken" would be read as one
    // more hex digit.
    file.write("\xFF\xD8\xFF broken");
    // Closing flushes the buffered bytes, so the decoder below finds them on disk.
    file.close();
    EXPECT_TRUE(ScaledImageLoader::decode(corrupt, QSize(50, 50), ImageFit::cover).image.isNull());
}

}  // namespace
}  // namespace quillmere::testing
