// The page of a job's opened forms on a virtual display: in the drawer on a phone and on a tablet
// held upright, and as the third panel of the job list's split screen on a tablet held sideways,
// drawn into PNG files for review.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "form_details_panel_fixture.h"
#include "root_state_holders.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace form_details_panel_screenshots {

class FormDetailsPanelScreenshotsTest : public FormDetailsPanelFixture {
protected:
    static void SetUpTestSuite() {
        FormDetailsPanelFixture::SetUpTestSuite();
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }
    void SetUp() override {
        FormDetailsPanelFixture::SetUp();
        // A factory gives every window a cubit of its own, while the lazy singletons below are
        // shared by all who ask.
        sl().registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
        sl().registerLazySingleton<SplitScreenCubit>(
            [] { return std::make_shared<SplitScreenCubit>(); });
        sl().registerLazySingleton<DrawerHeightNotifier>(
            [] { return std::make_shared<DrawerHeightNotifier>(); });
        sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(
            std::make_shared<JobDetailsWidgetStateManager>());
        // The forms and a part the job's own form offers more of.
        offerParts({kExtraKey});
        // The job's own part goes in before the extra one, so the pages show two forms and the
        // second is an added part that can be deleted.
        insertPart(kValid);
        insertAdhocForm(kExtraDefinition, kExtraKey);
        addPart();
    }
    void TearDown() override {
        // The screen goes before the page stack and the drawer state are cleared and before the
        // base fixture ends, so its widgets are destroyed while those are still in place.
        screen_.reset();
        IDetailsWidget::clearAllRootContainerStack();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        FormDetailsPanelFixture::TearDown();
    }

    // A home screen of the size, providing what the application's root view provides.
    QWidget* home(QSize size) {
        // Assigning the new screen destroys the one before it with all its children, so each size
        // starts from an empty screen.
        screen_ = std::make_unique<QWidget>();
        provideRootStateHolders(*new TopLevelBlocs(screen_.get()));
        screen_->resize(size);
        screen_->show();
        HomeScaffoldKey::set(screen_.get());
        return screen_.get();
    }
    std::shared_ptr<FormDetailsRootContainer> generatedPage() {
        FormEngineManager::clearAll();
        finish(formActions_->generateForm(kJob));
        // std::get throws when the generation ended in another state, which ends the test instead
        // of showing an empty page.
        return std::make_shared<FormDetailsRootContainer>(
            std::get<FormGeneratedSuccessState>(formActions_->state()).formBuilderModels);
    }
    void waitAndCapture(const QString& name) {
        settleAll();
        // Waits for the drawing to come to rest, as a drawer still moving would give a different
        // picture on each run.
        ASSERT_TRUE(waitUntilDrawnAtRest(*screen_)) << name.toStdString();
        const QImage image = screen_->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }

    std::unique_ptr<QWidget> screen_;
};

// Both sizes are upright, so the forms lie in a drawer; each turn has its own screen, drawer and
// page.
TEST_F(FormDetailsPanelScreenshotsTest, TheFormsInTheDrawerUpright) {
    const std::vector<std::pair<const char*, QSize>> variants{
        {"phone", QSize(400, 800)}, {"tablet_portrait", QSize(800, 1280)}};
    for (const auto& [name, size] : variants) {
        SCOPED_TRACE(name);
        QWidget* root = home(size);
        auto* fill = new QVBoxLayout(root);
        fill->setContentsMargins(0, 0, 0, 0);
        auto* screen = new QWidget(root);
        fill->addWidget(screen);
        auto drawer = std::make_shared<DrawerWidget>();
        // screen is the parent of the view, so it is destroyed with the home screen, not by this
        // test.
        new DrawerWidgetView(drawer, screen);
        std::shared_ptr<FormDetailsRootContainer> page = generatedPage();
        // The page is initialised with the drawer that will host it before it is loaded there.
        page->initRootContainer(screen, new JobFormCloseButton({}), drawer);
        ASSERT_TRUE(finish(drawer->loadContent(page, screen, true, DrawerView::expandedView)));
        waitAndCapture(QStringLiteral("form_details_panel_drawer_") + QString::fromLatin1(name));
        auto* body = qobject_cast<FormDetailsContainer*>(page->detailsContainer());
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isVisible());
        // Two forms and one delete control: the first form, the job's own, carries none.
        EXPECT_EQ(body->shownModels().size(), 2u);
        EXPECT_EQ(body->deleteControls().size(), 1);
        // Closed while its screen still exists, as the next turn replaces it.
        drawer->closeWithoutTypeChecking(screen);
        settleAll();
    }
}

TEST_F(FormDetailsPanelScreenshotsTest, TheFormsBesideTheirJobInTheSplitScreen) {
    QWidget* root = home(QSize(1280, 800));
    auto* list = new QLabel(QStringLiteral("Jobs"));
    auto* split = new SplittableScreen(list, root);
    // No layout is set on root here, so the split screen is sized to it by hand.
    split->setGeometry(root->rect());
    split->show();
    auto window = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    auto job = std::make_shared<JobPage>(QStringLiteral("Pump station 4"));
    job->initRootContainerForSplittableScreen(root);
    std::shared_ptr<FormDetailsRootContainer> forms = generatedPage();
    forms->initRootContainer(root, new JobFormCloseButton({}), window);
    // Pushed in the order a user would open them, the job first, which leaves the forms on top of
    // the stack.
    IDetailsWidget::visitedRootContainerStack().push(job);
    IDetailsWidget::visitedRootContainerStack().push(forms);
    // One window object serves both the job and the forms.
    IDetailsWidget::buildJobDetailsJobFormSplittableScreen(root, job, forms, window, window);
    waitAndCapture(QStringLiteral("form_details_panel_split_tablet_landscape"));
    auto* body = qobject_cast<FormDetailsContainer*>(forms->detailsContainer());
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isVisible());
    // Being visible is not enough: the body has to lie in the third panel, not beside or over it.
    EXPECT_TRUE(split->panelThree()->isAncestorOf(body));
    // The job is open and its form offers kExtraKey, so the add control is there.
    EXPECT_NE(body->addControl(), nullptr);
}

}  // namespace form_details_panel_screenshots
}  // namespace tarnwell::testing
