/*
 * Draws each JSON form in the fixtures folder once per demo device, saves the picture in a folder
 * next to the test binary and checks its size against the device's. A fixture and a device make
 * one session and one window, so no answer or layout carries over between pictures. The definition
 * and its optional answers share a file name, the answers lying in an "answers" subfolder.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"

namespace quillmere::formdemo {
namespace {

const QString kFormFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

QString screenshotFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
}

// Every fixture form, with its stored answers when it has some, as the harness shows it.
TEST(FormScreenshotsTest, DrawsEveryFixtureFormAtTheThreeDeviceSizes) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    ASSERT_TRUE(QDir().mkpath(screenshotFolder()));
    const QFileInfoList fixtures =
        QDir(kFormFixtures).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    // Without this check an empty folder would pass, since the loops below would never run.
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QFileInfo& fixture : fixtures) {
        for (const FormDemoDevice device : FormDemoDevices::all) {
            SCOPED_TRACE((fixture.baseName() + " " + FormDemoDevices::name(device)).toStdString());
            FormDemoOptions options;
            options.definitionPath = fixture.filePath();
            const QString answers = kFormFixtures + "/answers/" + fixture.fileName();
            if (QFileInfo::exists(answers)) {
                options.answersPath = answers;
            }
            options.device = device;
            auto session = FormDemoSession::open(options);
            ASSERT_TRUE(session) << session.error().toStdString();
            FormDemoWindow window(**session, options);
            window.show();
            const QString path = screenshotFolder()
                                 + QStringLiteral("/forms_%1_%2.png")
                                       .arg(fixture.baseName(), FormDemoDevices::name(device));
            ASSERT_TRUE(window.saveScreenshot(path));
            const QImage shot(path);
            // The picture is read back from disk, so a file that does not decode fails here too: a
            // null QImage measures 0 x 0.
            EXPECT_EQ(shot.size() / shot.devicePixelRatio(), FormDemoDevices::size(device));
        }
    }
}

}  // namespace
}  // namespace quillmere::formdemo
