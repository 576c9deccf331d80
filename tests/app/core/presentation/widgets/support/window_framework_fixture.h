#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "core/utils/service_locator.h"
#include "root_state_holders.h"

namespace tarnwell::testing {

// The window, drawer and split-screen holders in the locator, as the application registers them,
// the drawer closed and no page kind registered.
inline void registerWindowFrameworkServices() {
    sl().registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
    sl().registerLazySingleton<SplitScreenCubit>(
        [] { return std::make_shared<SplitScreenCubit>(); });
    sl().registerLazySingleton<DrawerHeightNotifier>(
        [] { return std::make_shared<DrawerHeightNotifier>(); });
    sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
    DrawerWidget::setCurrentDrawerState(DrawerInitialState());
    sl().registerLazySingleton<ActionableDetailsWidgetNotifier>(
        [] { return std::make_shared<ActionableDetailsWidgetNotifier>(); });
    DetailsWidgetStateManagerRegistry::reset();
}

// A root view that provides the window, drawer and split-screen holders as the application's root
// does, with state managers registered for job and form pages, shown at a tablet's landscape
// size.
class WindowFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Headers draw their glyphs from the built asset folder.
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        sl().reset();
        registerWindowFrameworkServices();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(jobManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<FormPage>(formManager_);
        root_ = std::make_unique<QWidget>();
        provideRootStateHolders(*new TopLevelBlocs(root_.get()));
        root_->resize(1000, 700);
        context_ = new QWidget(root_.get());
        root_->show();
    }

    void TearDown() override {
        root_.reset();
        settle();
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::reset();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        sl().reset();
        AppAssets::setFolder(QString());
    }

    // Lets deferred work (deletions, zero-delay timers) run.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::shared_ptr<WindowCubit> windowCubit() const {
        return TopLevelBlocs::of(root_.get())->get<WindowCubit>();
    }

    // A view of the host over the whole root, as a map screen places it.
    WindowWidgetView* placeView(std::shared_ptr<WindowWidget> host) {
        auto* view = new WindowWidgetView(std::move(host), root_.get());
        view->setGeometry(root_->rect());
        view->show();
        return view;
    }

    static bool showsFrame(const WindowWidgetView* view) {
        return view->frame() != nullptr && view->frame()->isVisible();
    }

    std::shared_ptr<IDetailsWidgetStateManager> jobManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> formManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::unique_ptr<QWidget> root_;
    QWidget* context_ = nullptr;
};

}  // namespace tarnwell::testing
