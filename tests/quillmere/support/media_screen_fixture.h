/*
 * Prepares a shown phone-sized window whose registry points at temporary media folders, then
 * offers helpers to inspect files, answer alerts and save pictures. SetUp makes the folders before
 * it configures the registry, and finds the page host last. The alert helpers go through that
 * host, so they need SetUp to have run to its end.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/element_fixture.h"
#include "support/fake_file_path_manager.h"
#include "support/fake_form_services.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {

using tarnwell::testing::finish;

// A form window with job 100's media folders on a temporary folder, a fixed clock and recorded
// analytics, for the full-window media screens.
class MediaScreenFixture : public ElementFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* kind : {"photos", "signatures"}) {
            ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("media/100/") + kind));
        }
        registry->setJobId(100);
        registry->setFilePathManager(paths);
        registry->setFormAnalyticsService(analytics);
        // Reads the member on each call, so a test moves the engine's time by assigning to now.
        registry->setClock([this] { return now; });
        window->resize(390, 844);
        window->show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(window.get(), tarnwell::testing::remainingTestWaitMs()));
        host = PageHost::of(window.get());
    }

    QString mediaPath(const QString& relative) const {
        // For example, "photos/a.jpg" gives media/100/photos/a.jpg under the temporary folder.
        return folder.filePath(QStringLiteral("media/100/") + relative);
    }
    QStringList filesIn(const QString& kind) const {
        // Plain files only, sorted by name, so tests can compare the list directly.
        return QDir(folder.filePath(QStringLiteral("media/100/") + kind))
            .entryList(QDir::Files, QDir::Name);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives the same empty result as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the exiv2 tool prints of the file's EXIF data; empty without any.
    static QString exifPrintedByTool(const QString& path) {
        QProcess tool;
        tool.start(QStringLiteral("exiv2"), {QStringLiteral("-pe"), path});
        tool.waitForFinished(tarnwell::testing::remainingTestWaitMs());
        // Only standard output is read, so a tool that did not start also gives an empty string.
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    AlertDialogCard* alert() const {
        const std::vector<QWidget*> shown = host->dialogs();
        // Looks at the last dialog in the host's list only. If that is not an alert card the
        // result is null, even when an alert lies earlier in the list.
        return shown.empty() ? nullptr : qobject_cast<AlertDialogCard*>(shown.back());
    }
    // Presses the alert's button of that label; false without one.
    bool pressAlertButton(const QString& label) {
        AlertDialogCard* card = alert();
        if (!card) {
            return false;
        }
        for (QPushButton* button : card->actionButtons()) {
            if (button->text() == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                deliverEvents();
                // Leaves the loop at once, since handling the click may close the card and delete
                // its buttons.
                return true;
            }
        }
        return false;
    }
    void saveScreenshot(const QString& name) {
        // An expectation and not an assertion, so the picture is still saved when the window has
        // not come to rest.
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*window)) << name.toStdString();
        const QString screenshots =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        ASSERT_TRUE(QDir().mkpath(screenshots));
        // The name "alert" is saved as screenshots/alert.png beside the test program.
        ASSERT_TRUE(window->grab().save(screenshots + QLatin1Char('/') + name + ".png"));
    }

    // Must stay declared before paths, whose initializer asks this folder for its location.
    QTemporaryDir folder;
    std::shared_ptr<FakeFilePathManager> paths =
        std::make_shared<FakeFilePathManager>(folder.filePath(QStringLiteral("media")));
    std::shared_ptr<FakeFormAnalyticsService> analytics =
        std::make_shared<FakeFormAnalyticsService>();
    DateTime now = DateTime::local(2024, 1, 5, 10, 20, 30, 0);
    PageHost* host = nullptr;
};

}  // namespace quillmere::testing
