/*
 * Builds a fixed set of form elements in one window for three device sizes and saves a picture of
 * each window as a PNG. The fixture supplies the window, its column layout and the registry. The
 * test puts a bar on top, stores one answer, builds the elements from JSON, validates a single
 * field and then makes the window tall enough for its content. The grab comes last, after the
 * window has settled, because layout and painting run through events. The checks prove that a
 * picture was written and can be read back, not that it looks right.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "quillmere/src/element_widgets/input_question/input_question_widget.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"
#include "support/element_fixture.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// The name is used twice, as the suffix of the test's name and inside the picture's file name, so
// two devices with one name would clash in both.
struct ScreenshotDevice {
    const char* name;
    QSizeF size;
};

// Ends in a slash because icon file names are joined to it by plain concatenation.
const QString kIconFolder = QStringLiteral("packages/quillmere/assets/icons/");

// The input question in each of its states, the no-UI panel and a capture screen's bar, in
// one window per device class, saved for review.
class ElementScreenshotsTest : public ElementFixture,
                               public ::testing::WithParamInterface<ScreenshotDevice> {
protected:
    QWidget* actionBar(const ElementContext& context) {
        const QColor purple(0x78, 0x27, 0xFF);
        const QColor grey(0xB6, 0xB6, 0xB6);
        auto* cancel = new SmallElevatedButton({.label = QStringLiteral("Cancel"),
                                                .onPressed = [] {},
                                                .backgroundColor = grey,
                                                .disabledBackgroundColor = grey,
                                                .foregroundColor = Qt::black},
                                               context, context.theme());
        auto* done = new SmallElevatedButton({.label = QStringLiteral("Done"),
                                              .onPressed = [] {},
                                              .backgroundColor = purple,
                                              .disabledBackgroundColor = grey,
                                              .foregroundColor = Qt::white},
                                             context, context.theme());
        // An inactive icon gets an empty std::function, which the button can tell apart from the
        // handler that does nothing. The picture therefore shows both kinds, with redo as the
        // inactive one.
        const auto icon = [&context](const char* name, bool active) {
            std::function<void()> onTap;
            if (active) {
                onTap = [] {
                };
            }
            return new CustomIconButton(kIconFolder + QString::fromLatin1(name), onTap, context);
        };
        return new ActionBar({.trailing = done,
                              .leading = cancel,
                              .leftItems = std::vector<QWidget*>{icon("undo.svg", true),
                                                                 icon("redo_disabled.svg", false)},
                              .rightItems = std::vector<QWidget*>{icon("delete.svg", true)},
                              .middleItems = std::vector<QWidget*>{icon("edit.svg", true)},
                              .title = QStringLiteral("Photo"),
                              .height = 64},
                             context, context.theme(), window.get());
    }
};

TEST_P(ElementScreenshotsTest, DrawsTheBaseElementsForReview) {
    const ScreenshotDevice device = GetParam();
    const ElementContext context = contextFor(device.size);
    // The white background comes from the palette's Window colour, and filling is switched on so
    // that the grabbed picture does not depend on the desktop's theme.
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->resize(device.size.toSize());
    window->show();

    column->insertWidget(0, actionBar(context));
    // Stored before the elements are built, so the question with the id "notes" finds an answer
    // when it is made.
    registry->setValue(QStringLiteral("notes"), QStringLiteral("Fence line repaired at the gate"));
    for (const QString& args :
         {QStringLiteral(R"({"caption": "Site name", "placeholder": "Type the site name"})"),
          QStringLiteral(R"({"caption": "Visit notes", "helpText": "What was done on site"})"),
          QStringLiteral(R"({"caption": "Inspector", "requiredIf": true})"),
          QStringLiteral(R"({"caption": "Contact", "requiredIf": true})"),
          QStringLiteral(R"({"caption": "Recorded by", "readonlyIf": true,
              "defaultValue": "The regional office"})")}) {
        // The counter is static and runs on when the next device's test follows in the same
        // process: the second run starts at 5, and 5 % 5 is 0, so it begins again at "site". The
        // ids must stay as many as the argument strings, or the pairs would shift.
        static int index = 0;
        const QString id =
            QStringList{"site", "notes", "inspector", "contact", "recorded"}[index++ % 5];
        // Both places are filled by one arg() call, so a percent sequence inside the id or the
        // arguments is not taken for a place to fill.
        build(QStringLiteral(R"({"type": "input_question", "id": "%1", "args": %2})").arg(id, args),
              context);
    }
    build(QStringLiteral(R"({"type": "question", "id": "legacy", "args": {"caption": "Legacy"}})"),
          context);
    settle();
    // Only the inspector's answer is checked, so the one error shows beside a plain required one.
    auto* inspector = window->findChild<InputQuestionWidget*>(QStringLiteral("inspector"));
    // The lookup goes by object name, so it relies on the built question carrying its id as that
    // name.
    ASSERT_NE(inspector, nullptr);
    inspector->formField()->validate();
    settle();

    // The picture is never shorter than the device but grows with the content: a hint of 1100 on a
    // device 844 high gives 1100, while a hint of 600 gives 844. The width stays the device's own.
    const int height = qMax(qRound(device.size.height()), window->sizeHint().height());
    window->resize(qRound(device.size.width()), height);
    settle();
    // A failure here is recorded but does not stop the test, so the picture is still saved and can
    // show what went wrong.
    EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*window));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The device name keeps the three pictures apart; a later run overwrites the earlier ones.
    const QString path =
        folder + QStringLiteral("/quillmere_base_elements_%1.png").arg(device.name);
    ASSERT_TRUE(window->grab().save(path));
    EXPECT_FALSE(QImage(path).isNull());
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, ElementScreenshotsTest,
                         ::testing::Values(ScreenshotDevice{"phone", kPhonePortrait},
                                           ScreenshotDevice{"tablet_portrait", kTabletPortrait},
                                           ScreenshotDevice{"tablet_landscape", kTabletLandscape}),
                         [](const ::testing::TestParamInfo<ScreenshotDevice>& info) {
                             // GoogleTest appends this to the test's name, so it has to be unique
                             // and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillmere::testing
