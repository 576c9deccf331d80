/*
 * Takes pictures of the layout group, section and accordion fixtures in each of their states.
 * Every shot opens a fresh session and window, changes the form if its state asks for it, sizes
 * the window to the whole form and saves a PNG beside the test program. The pictures are only
 * checked for being written and readable, not for what they show.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "quillmere/src/element_widgets/section/section_widget.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace {

const QString kContainerFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

// One picture to take. The fixture names both the definition file and the picture.
struct Shot {
    const char* fixture;
    // What is done to the form before the picture.
    const char* state;
};

// The container fixtures as opened, after a failed validation, and (sections) closed, on a
// phone and a tablet in portrait, tall enough to show the whole form.
class ContainerScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {};

// Closes the two sections of the sections fixture, found by their ids; a missing one fails with
// its id and leaves the rest untouched.
void closeSections(FormDemoWindow& window) {
    for (const char* id : {"access", "hazards"}) {
        auto* section = window.findChild<SectionWidget*>(QString::fromLatin1(id));
        ASSERT_NE(section, nullptr) << id;
        QTest::mouseClick(section->sectionTile()->header(), Qt::LeftButton);
        // Time 0 is the closed end of the motion, so jumping there spares the picture from waiting
        // for the animation.
        section->sectionTile()->motion()->animation()->setCurrentTime(0);
    }
}

TEST_P(ContainerScreenshotsTest, DrawsGroupsSectionsAndAccordionsInEachState) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const FormDemoDevice device = GetParam();
    // Seven shots for each device; only the sections fixture is also drawn closed.
    for (const Shot shot :
         {Shot{"layout_groups", "open"}, Shot{"layout_groups", "in_error"},
          Shot{"sections", "open"}, Shot{"sections", "closed"}, Shot{"sections", "in_error"},
          Shot{"accordions", "open"}, Shot{"accordions", "in_error"}}) {
        SCOPED_TRACE(std::string(shot.fixture) + " " + shot.state);
        FormDemoOptions options;
        options.definitionPath = kContainerFixtures + "/" + shot.fixture + ".json";
        options.device = device;
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        const QString state = QString::fromLatin1(shot.state);
        // An "open" shot matches neither branch and stays as it was opened.
        if (state == "in_error") {
            window.validate();
        } else if (state == "closed") {
            closeSections(window);
        }
        window.settle();
        // Sized after the state is reached, because errors and closed sections change how tall the
        // form is.
        showWholeForm(window, device);
        const QString path =
            folder
            + QStringLiteral("/containers_%1_%2_%3.png")
                  .arg(QString::fromLatin1(shot.fixture), state, FormDemoDevices::name(device));
        // A failed save ends the test for this device, so its later shots are not taken.
        ASSERT_TRUE(window.saveScreenshot(path));
        EXPECT_FALSE(QImage(path).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, ContainerScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace quillmere::formdemo
