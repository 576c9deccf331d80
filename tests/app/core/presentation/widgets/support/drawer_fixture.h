#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <ostream>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/drawer_widget/default_drawer_header.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_container.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "state_recorder.h"
#include "task_outcome.h"
#include "wait_until.h"

namespace tarnwell {

inline QString drawerStateName(const DrawerState& state) {
    switch (state.kind()) {
        case DrawerState::Kind::initial:
            return QStringLiteral("initial");
        case DrawerState::Kind::initView:
            return QStringLiteral("initView");
        case DrawerState::Kind::defaultView:
            return QStringLiteral("default");
        case DrawerState::Kind::collapsed:
            return QStringLiteral("collapsed");
        case DrawerState::Kind::expanded:
            return QStringLiteral("expanded");
        case DrawerState::Kind::reset:
            return QStringLiteral("reset");
        case DrawerState::Kind::close:
            return QStringLiteral("close");
    }
    return {};
}

inline void PrintTo(const DrawerState& state, std::ostream* out) {
    *out << drawerStateName(state).toStdString();
}

}  // namespace tarnwell

namespace tarnwell::testing {

// A phone-sized screen under the root view with one drawer host and its view on it.
class DrawerTest : public WindowFrameworkTest {
protected:
    static constexpr QSize kPhone{390, 800};

    void SetUp() override {
        WindowFrameworkTest::SetUp();
        root_->resize(kPhone);
        auto* fill = new QVBoxLayout(root_.get());
        fill->setContentsMargins(0, 0, 0, 0);
        screen_ = new QWidget(root_.get());
        screen_->setObjectName(QStringLiteral("screen"));
        fill->addWidget(screen_);
        host_ = std::make_shared<DrawerWidget>();
        view_ = new DrawerWidgetView(host_, screen_);
        settle();
    }

    std::shared_ptr<DrawerBloc> bloc() const {
        return TopLevelBlocs::of(root_.get())->get<DrawerBloc>();
    }

    // Loads the page into the drawer and lets the drawer build.
    void load(std::shared_ptr<RootContainer> page, DrawerView target = DrawerView::defaultView) {
        ASSERT_TRUE(finish(host_->loadContent(std::move(page), context_, true, target)));
        settle();
    }

    // Lets every movement of the sheet run to its end, and what follows it.
    void waitUntilStill() {
        EXPECT_TRUE(waitUntil(
            [this] {
                settle();
                return !view_->isAnimating() && bloc()->runningHandlers() == 0;
            },
            "the sheet still"));
        settle();
    }

    // Opens the drawer in the view and waits until it rests there.
    void openAt(std::shared_ptr<RootContainer> page, DrawerView target = DrawerView::defaultView) {
        load(std::move(page), target);
        waitUntilStill();
    }

    DefaultDrawerHeader* header() const {
        return view_->container() != nullptr ? view_->container()->header() : nullptr;
    }

    // Presses on the widget, moves so that the sheet's top follows the pointer to the fraction
    // given, in a few steps, and releases.
    void dragTo(QWidget* on, double fraction) {
        const QPoint pressed = on->rect().center();
        const QPoint startGlobal = on->mapToGlobal(pressed);
        const int distance =
            int(std::lround((fraction - view_->sizeFraction()) * screen_->height()));
        QTest::mousePress(on, Qt::LeftButton, {}, pressed);
        for (int step = 1; step <= 4; ++step) {
            const QPoint target = startGlobal - QPoint(0, distance * step / 4);
            QTest::mouseMove(on, on->mapFromGlobal(target));
        }
        QTest::mouseRelease(on, Qt::LeftButton, {},
                            on->mapFromGlobal(startGlobal - QPoint(0, distance)));
    }

    QWidget* screen_ = nullptr;
    std::shared_ptr<DrawerWidget> host_;
    DrawerWidgetView* view_ = nullptr;
};

}  // namespace tarnwell::testing
