// The photo caption editor on a form window's page host: JPEG photos with and without a caption
// on a temporary media folder, the caption written into the file and read back with the exiv2
// tool.
#include "quillmere/src/custom_widgets/media/photo_metadata_editor_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>

#include "quillmere/src/custom_widgets/media/fitted_image_view.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "support/exiv2_tool_exif_service.h"
#include "support/media_screen_fixture.h"
#include "support/test_media.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

// The caption as the exiv2 tool reads it from the file; none without the attribute.
std::optional<QString> captionReadByTool(const QString& path) {
    // Asks the command-line tool about the file on disk, so the tests see what was really stored
    // and not what the editor believes it wrote.
    QProcess tool;
    tool.start(QStringLiteral("exiv2"),
               {QStringLiteral("-q"), QStringLiteral("-Pt"), QStringLiteral("-K"),
                QStringLiteral("Exif.Image.ImageDescription"), path});
    tool.waitForFinished(tarnwell::testing::remainingTestWaitMs());
    const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
    // A failed run and an empty output both mean that there is no caption. This also makes sure
    // that there is a character to cut off below.
    if (tool.exitCode() != 0 || printed.isEmpty()) {
        return std::nullopt;
    }
    // Drops the line end that the tool prints after the value. Output of nothing but a line end
    // thus gives an empty caption, not a missing one.
    return printed.chopped(1);
}

class PhotoMetadataEditorScreenTest : public MediaScreenFixture {
protected:
    void SetUp() override {
        MediaScreenFixture::SetUp();
        photo = PhotoItem(mediaPath("photos/20240105_101500123.jpg"), now);
        writeJpeg(photo.path(), 320, 240, 1);
        // Kept so that tests can compare the registry with it afterwards: editing a caption
        // changes the file, not the stored list of photos.
        answer = ValueList{Value(photo.toJson())};
        registry->setValue(QStringLiteral("photos"), answer);
    }

    // Puts a caption into the file before the editor opens, then empties the record of writes, so
    // that what a test finds there comes from the editor.
    void writeCaption(const QString& caption) {
        finish(exif->writeAttributes(photo.path(), {{"ImageDescription", caption}}));
        exif->writes.clear();
    }
    PhotoMetadataEditorScreen* openEditor() {
        auto* screen = new PhotoMetadataEditorScreen(
            photo, RegistryField(QStringLiteral("photos"), *registry), standInTheme(), exif);
        host->push(screen);
        // The caption is read asynchronously, and the field is not ready to check until that ends.
        // The check is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitFor([screen] { return !screen->isReading(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        deliverEvents();
        return screen;
    }
    // Compares addresses without touching the screen, so it can be asked about a page that has
    // already been closed.
    bool isOpen(QWidget* screen) const {
        const std::vector<QWidget*> pages = host->pages();
        return std::find(pages.begin(), pages.end(), screen) != pages.end();
    }
    void pressBack(PhotoMetadataEditorScreen* screen) {
        // Asked before the click, because the screen may be gone after it. After a failed read
        // nothing is saved, and waiting for the signal would use up the test's time.
        const bool writes = !screen->hasReadFailed();
        // The spy has to listen before the click, or a save that finishes quickly would be missed.
        QSignalSpy finished(screen, &PhotoMetadataEditorScreen::saveFinished);
        QTest::mouseClick(screen->backButton(), Qt::LeftButton);
        if (writes) {
            ASSERT_TRUE(QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                                        tarnwell::testing::remainingTestWaitMs()));
        }
        deliverEvents();
    }

    // Shared with the screen, so a test can look at the writes or refuse them while the editor is
    // open.
    std::shared_ptr<Exiv2ToolExifService> exif = std::make_shared<Exiv2ToolExifService>();
    // A placeholder until the set-up puts in the photo that exists on disk.
    PhotoItem photo{QString(), DateTime::local(2024)};
    ValueList answer;
};

TEST_F(PhotoMetadataEditorScreenTest, AStoredCaptionIsShownAndWrittenAgainOnBack) {
    writeCaption(QStringLiteral("North fence, looking east"));
    PhotoMetadataEditorScreen* screen = openEditor();
    ASSERT_NE(screen->captionField(), nullptr);
    EXPECT_EQ(screen->captionField()->text(), QStringLiteral("North fence, looking east"));
    EXPECT_EQ(screen->captionField()->placeholderText(), QStringLiteral("Add a Caption..."));
    EXPECT_TRUE(screen->captionField()->isEnabled());
    EXPECT_FALSE(screen->photoView()->hasFailed());

    pressBack(screen);
    // Going back writes once even though the text was not edited.
    EXPECT_EQ(exif->writes, QStringList{QStringLiteral("North fence, looking east")});
    EXPECT_FALSE(isOpen(screen));
    EXPECT_EQ(captionReadByTool(photo.path()), QStringLiteral("North fence, looking east"));
    EXPECT_EQ(registry->getValue(QStringLiteral("photos")), Value(answer));
}

TEST_F(PhotoMetadataEditorScreenTest, AnEditedOrEmptiedFieldIsWhatTheFileHolds) {
    // The second round types nothing into the cleared field, so an empty caption has to be written
    // over the old one rather than skipped.
    for (const QString& typed : {QStringLiteral("Gate left open"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        writeCaption(QStringLiteral("Old caption"));
        PhotoMetadataEditorScreen* screen = openEditor();
        screen->captionField()->clear();
        QTest::keyClicks(screen->captionField(), typed);
        pressBack(screen);
        EXPECT_EQ(exif->writes, QStringList{typed});
        // An attribute that is gone and one that is empty count as the same here.
        EXPECT_EQ(captionReadByTool(photo.path()).value_or(QString()), typed);
        EXPECT_EQ(registry->getValue(QStringLiteral("photos")), Value(answer));
    }
}

TEST_F(PhotoMetadataEditorScreenTest, APhotoWithoutACaptionShowsTheHintAndTheFieldStopsAt5000) {
    PhotoMetadataEditorScreen* screen = openEditor();
    EXPECT_EQ(screen->captionField()->text(), QString());
    // The clipboard brings in 200 characters more than the field takes. The paste is cut at 5000
    // rather than refused, and the typing after it adds nothing to the full field.
    QApplication::clipboard()->setText(QString(5200, QLatin1Char('x')));
    screen->captionField()->setFocus();
    screen->captionField()->paste();
    EXPECT_EQ(screen->captionField()->text().size(), 5000);
    QTest::keyClicks(screen->captionField(), QStringLiteral("more"));
    EXPECT_EQ(screen->captionField()->text().size(), 5000);
}

TEST_F(PhotoMetadataEditorScreenTest, AnUnreadablePhotoShowsADisabledFieldAndBackWritesNothing) {
    // Opening for writing truncates the JPEG, so both the caption and the picture fail to load. It
    // has to happen before the editor opens and reads the file.
    QFile file(photo.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a jpeg");
    file.close();
    PhotoMetadataEditorScreen* screen = openEditor();
    EXPECT_TRUE(screen->hasReadFailed());
    EXPECT_FALSE(screen->captionField()->isEnabled());
    EXPECT_TRUE(screen->captionField()->text().isEmpty());
    EXPECT_TRUE(screen->photoView()->hasFailed());
    pressBack(screen);
    EXPECT_FALSE(isOpen(screen));
    EXPECT_TRUE(exif->writes.isEmpty());
}

TEST_F(PhotoMetadataEditorScreenTest, AFailedWriteKeepsTheTextAndEscapeThenLeavesWithoutWriting) {
    writeCaption(QStringLiteral("Before"));
    // Set after the first caption is stored, since the refusal would hit that write too.
    exif->refuseWrites = true;
    PhotoMetadataEditorScreen* screen = openEditor();
    // The typed text goes after the caption that was read, which gives "Before and after".
    QTest::keyClicks(screen->captionField(), QStringLiteral(" and after"));
    pressBack(screen);
    ASSERT_TRUE(isOpen(screen));
    EXPECT_TRUE(screen->hasWriteFailed());
    EXPECT_EQ(screen->captionField()->text(), QStringLiteral("Before and after"));

    // The first attempt to leave failed and kept the page open. The second leaves without saving,
    // so the file still holds the caption from the start.
    finish(host->handleBackRequest());
    deliverEvents();
    EXPECT_FALSE(isOpen(screen));
    EXPECT_EQ(captionReadByTool(photo.path()), QStringLiteral("Before"));
}

TEST_F(PhotoMetadataEditorScreenTest, Screenshots) {
    writeCaption(QStringLiteral("Culvert under the farm track, partly blocked"));
    for (const auto& [name, size] :
         {std::pair{"phone", kPhonePortrait}, std::pair{"tablet_portrait", kTabletPortrait},
          std::pair{"tablet_landscape", kTabletLandscape}}) {
        window->resize(size.toSize());
        deliverEvents();
        PhotoMetadataEditorScreen* screen = openEditor();
        saveScreenshot(QStringLiteral("quillmere_photo_caption_%1").arg(name));
        // Takes the page off directly, without the save that the back button brings, and the next
        // size starts with a new editor.
        host->pop(screen);
        deliverEvents();
    }
}

}  // namespace
}  // namespace quillmere::testing
