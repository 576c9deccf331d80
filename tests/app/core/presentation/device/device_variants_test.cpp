/*
 * Shows that a screen swaps its content as its window is resized, on two levels. The outer view
 * chooses between mobile and tablet and builds its content again when that class changes; the
 * inner one, present only on a tablet, chooses between landscape and portrait and shows a loader
 * until the event loop has run. The sample screen nests the two, and its labels carry their
 * variant as object name so that a test can ask what is visible. After a resize the event loop
 * must be turned before asking, since parts of the change may be queued.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "core/presentation/device/device_class_view.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/tablet_orientation_view.h"
#include "core/presentation/screens/error_card.h"
#include "core/presentation/screens/loader_screen.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

QLabel* labelled(const char* text, QWidget* parent = nullptr) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(text));
    return label;
}

// A screen with the three variants, as every Device<Name> screen is built.
class DeviceSample : public DeviceClassView {
public:
    using DeviceClassView::DeviceClassView;
    // Works once: set it before a build to make that build throw.
    bool failNextBuild = false;

protected:
    QWidget* build() override {
        // Reads the flag and clears it in one step, before throwing, so the following build
        // succeeds.
        if (std::exchange(failNextBuild, false)) {
            throw std::runtime_error("broken");
        }
        // Passes itself so that the window around it decides the class. The orientation is left to
        // the inner view, which is why turning a tablet does not come back here.
        return DeviceManager::getDeviceWidget(
            this, [] { return labelled("mobile"); },
            [] {
                return DeviceManager::getTabletOrientationWidget(
                    [](QWidget* at) { return labelled("landscape", at); },
                    [](QWidget* at) { return labelled("portrait", at); });
            });
    }
};

// The variant shown now: "loader" while the tablet level waits, else the variant's name.
QString shown(const DeviceSample& screen) {
    QWidget* content = screen.content();
    // Looks through the tablet level first, as the outer content there is just the wrapper, not
    // the variant.
    if (auto* tablet = dynamic_cast<TabletOrientationView*>(content)) {
        if (dynamic_cast<LoaderScreen*>(tablet->current())) {
            return QStringLiteral("loader");
        }
        content = tablet->current();
    }
    if (dynamic_cast<ErrorCard*>(content)) {
        return QStringLiteral("error card");
    }
    // Relies on the names given by labelled(); a screen that has built nothing yet reads as
    // "nothing".
    return content ? content->objectName() : QStringLiteral("nothing");
}

void turnEventLoop() {
    // Handling one event may post another, so a single turn might stop halfway. Deferred deletes
    // are sent by hand because processEvents() does not reliably deliver them outside a running
    // event loop.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(TabletOrientationViewTest, ShowsTheLoaderUntilTheEventLoopHasTurnedOnce) {
    QWidget window;
    window.resize(1000, 600);
    auto* view =
        new TabletOrientationView([](QWidget* at) { return labelled("landscape", at); },
                                  [](QWidget* at) { return labelled("portrait", at); }, &window);
    auto* layout = new QVBoxLayout(&window);
    // Without margins the view has exactly the window's size, so the sizes below are the ones it
    // judges by.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window.show();
    // Holds only because no events have been processed since show().
    EXPECT_TRUE(view->isLoading());
    EXPECT_NE(dynamic_cast<LoaderScreen*>(view->current()), nullptr);
    turnEventLoop();
    ASSERT_EQ(view->size(), QSize(1000, 600));
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(view->current()->objectName(), QStringLiteral("landscape"));

    // A resize that makes it square: portrait, at once and without the loader.
    window.resize(600, 600);
    EXPECT_EQ(view->current()->objectName(), QStringLiteral("portrait"));
    // One pixel wider than high is enough for landscape.
    window.resize(601, 600);
    EXPECT_EQ(view->current()->objectName(), QStringLiteral("landscape"));
}

TEST(DeviceClassViewTest, ResizingTheWindowSwitchesBetweenTheThreeVariants) {
    QWidget window;
    window.resize(1000, 700);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    DeviceSample screen;
    layout->addWidget(&screen);
    window.show();
    EXPECT_EQ(shown(screen), QStringLiteral("loader"));
    turnEventLoop();
    EXPECT_EQ(shown(screen), QStringLiteral("landscape"));
    EXPECT_EQ(screen.buildCount(), 1);

    struct Step {
        QSize window;
        const char* variant;
        int builds;
    };
    // Only a change of device class builds the screen again; a tablet turned on its side
    // switches its variant by itself.
    const std::vector<Step> steps = {{{700, 1000}, "portrait", 1},
                                     {{549, 1000}, "mobile", 2},
                                     {{1000, 540}, "mobile", 2},
                                     {{1000, 550}, "landscape", 3},
                                     {{550, 550}, "portrait", 3}};
    // Each step starts from the state the last one left, so the order matters. 549 wide drops to
    // mobile and builds a second time; 1000 by 540 is still mobile and builds nothing; 550 high is
    // a tablet again, the third build; the square merely turns it to portrait.
    for (const Step& step : steps) {
        window.resize(step.window);
        turnEventLoop();
        EXPECT_EQ(shown(screen), QString::fromLatin1(step.variant))
            << step.window.width() << "x" << step.window.height();
        EXPECT_EQ(screen.buildCount(), step.builds);
    }
    // The screen lives on the stack, so it is taken back from the window, which deletes the
    // children it still has.
    layout->removeWidget(&screen);
    screen.setParent(nullptr);
}

TEST(DeviceClassViewTest, AVariantThatFailsToBuildShowsTheErrorCardAndTheNextBuildRecovers) {
    QWidget window;
    window.resize(500, 900);
    auto* screen = new DeviceSample(&window);
    // Set after construction and still in time, as the first build does not happen in the
    // constructor.
    screen->failNextBuild = true;
    window.show();
    EXPECT_EQ(shown(*screen), QStringLiteral("error card"));
    // From 500 to 900 wide the class changes from mobile to tablet, which brings the second build;
    // being square, it shows portrait.
    window.resize(900, 900);
    turnEventLoop();
    EXPECT_EQ(shown(*screen), QStringLiteral("portrait"));
}

}  // namespace
}  // namespace tarnwell
