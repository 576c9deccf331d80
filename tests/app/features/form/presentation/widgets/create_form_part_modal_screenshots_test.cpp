// The add-part dialog on a virtual display, before and after a choice, in the three device
// variants, drawn into PNG files for review.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "fake_form_part_creator.h"
#include "features/form/presentation/widgets/create_form_part_modal.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace create_form_part_screenshots {

AdhocFormModel definition(std::int64_t id, const char* name) {
    AdhocFormModel model;
    model.id = id;
    model.name = QString::fromUtf8(name);
    return model;
}

class CreateFormPartModalScreenshotsTest : public ::testing::Test {
protected:
    // The fonts are loaded once, before the first dialog is built, so every picture is drawn with
    // the same ones; mkpath also succeeds when the folder is already there.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    static void settle() {
        // One round can post new events, such as a layout request after a show, so a few more
        // follow to deliver them.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
        }
    }
    static void capture(QWidget& dialog, const QString& name) {
        settle();
        // An ASSERT leaves only this function, so after a failed capture the test goes on with the
        // next picture.
        ASSERT_TRUE(waitUntilDrawnAtRest(dialog)) << name.toStdString();
        const QImage image = dialog.grab().toImage();
        ASSERT_FALSE(image.isNull());
        // For the phone before a choice this gives create_form_part_empty_choice_phone.png.
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
};

TEST_F(CreateFormPartModalScreenshotsTest, BeforeAndAfterAChoiceInEveryVariant) {
    const std::vector<std::pair<const char*, QSize>> variants{
        {"phone", QSize(390, 844)},
        {"tablet_portrait", QSize(800, 1280)},
        {"tablet_landscape", QSize(1280, 800)}};
    const std::vector<AdhocFormModel> definitions{
        definition(7, "Asbestos survey"), definition(8, "Confined space entry permit"),
        definition(9, "Hot works permit for the eastern pumping station and its switchboard")};
    for (const auto& [name, size] : variants) {
        QWidget host;
        host.resize(size);
        host.show();
        // host is given as the parent and lives for one turn of the loop, so a dialog that is
        // still there at the end goes with it.
        auto* dialog = new CreateFormPartModal(std::make_shared<FakeFormPartCreator>(), definitions,
                                               101, 501, &host);
        dialog->show();
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(name);
        capture(*dialog, QStringLiteral("create_form_part_empty_choice") + suffix);
        // The chosen row is the one for definition 8, the middle of the three.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("formPartRow_8")),
                          Qt::LeftButton);
        capture(*dialog, QStringLiteral("create_form_part_chosen") + suffix);

        // Opened while the first dialog is still up; grab() draws the given widget with its
        // children alone, so the other dialog is not in the picture.
        auto* empty =
            new CreateFormPartModal(std::make_shared<FakeFormPartCreator>(), {}, 101, 501, &host);
        empty->show();
        capture(*empty, QStringLiteral("create_form_part_no_definitions") + suffix);
        dialog->close();
        empty->close();
    }
}

}  // namespace create_form_part_screenshots
}  // namespace tarnwell::testing
