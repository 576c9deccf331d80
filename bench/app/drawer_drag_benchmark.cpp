// One step of a drag of the bottom drawer: the sheet takes a new height and the page's body of
// 300 rows is laid out again. Reported as a ratio of a 60 Hz frame (16.7 ms); the goal is at
// most 0.5, so that a drag keeps up with the pointer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <chrono>
#include <memory>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_container.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/utils/service_locator.h"

namespace {

using namespace tarnwell;

// One label per row, so the body's layout holds 300 items to place at each step.
constexpr int kRows = 300;
constexpr double kFrameMs = 1000.0 / 60.0;

class RowsPage final : public RootContainer {
public:
    RowsPage() {
        auto* header = new QLabel(QStringLiteral("Rows"));
        setContainerHeader(header);
        auto* body = new QWidget();
        auto* rows = new QVBoxLayout(body);
        for (int row = 0; row < kRows; ++row) {
            // Each arg call fills the lowest numbered marker left, so row 7 reads "Reference 7:
            // JOB-7".
            rows->addWidget(new QLabel(QStringLiteral("Reference %1: JOB-%2").arg(row).arg(row)));
        }
        setDetailsContainer(body);
    }

    DrawerTitle* buildTitle() const override { return new DrawerTitle(QStringLiteral("Rows")); }
    IDetailsContainer* buildDetailsContainer(QWidget*) override { return new IDetailsContainer(); }
    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                          std::shared_ptr<IDetailsWidget>) override {}
    std::shared_ptr<RootContainer> clone() const override { return std::make_shared<RowsPage>(); }
};

// All setup happens before the clock starts, so the ratio covers only the height changes and the
// layouts that follow them.
void dragStep(benchmark::State& state) {
    // The benchmark library may call this function several times while it looks for an iteration
    // count, so each call starts from an empty locator and registry.
    sl().reset();
    sl().registerLazySingleton<DrawerHeightNotifier>(
        [] { return std::make_shared<DrawerHeightNotifier>(); });
    sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
    DetailsWidgetStateManagerRegistry::reset();
    DetailsWidgetStateManagerRegistry::registerStateManager<RowsPage>(
        std::make_shared<IDetailsWidgetStateManager>());
    QWidget screen;
    screen.resize(412, 860);
    (new TopLevelBlocs(&screen))->provide<DrawerBloc>();
    auto host = std::make_shared<DrawerWidget>();
    auto* view = new DrawerWidgetView(host, &screen);
    screen.show();
    static_cast<void>(host->loadContent(std::make_shared<RowsPage>(), &screen));
    // Handles the events queued by showing the screen and loading the page before the body is
    // looked up and the clock starts.
    QApplication::processEvents();

    // The list under the pinned header, laid out again in full at every step.
    QLayout* body = view->container()->scrollArea()->widget()->layout();
    const auto started = std::chrono::steady_clock::now();
    int step = 0;
    for (auto _ : state) {
        // The fraction climbs from 0.50 at step 0 to 0.89 at step 39 and drops back to 0.50 at
        // step 40, so each step asks for a height other than the last.
        view->setSizeFraction(0.5 + 0.01 * (step++ % 40));
        // A layout that is still valid returns from activate without doing anything, so it has to
        // be invalidated first.
        body->invalidate();
        body->activate();
        // No event loop runs inside the timed loop, so the layout requests posted by the new
        // height are delivered here, for every receiver, and count towards this step.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - started;
    // The mean time of a step over the frame time: 500 ms for 100 steps is 5 ms each, a ratio of
    // 0.3.
    state.counters["frame_ratio"] = elapsed.count() / double(state.iterations()) / kFrameMs;
    // The view goes while the screen, the registry and the locator it was set up with still exist.
    delete view;
    DetailsWidgetStateManagerRegistry::reset();
    sl().reset();
}
BENCHMARK(dragStep);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
