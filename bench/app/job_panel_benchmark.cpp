// Building a job's page of 300 items: the body from the output definition and its first layout
// at 393 wide. Reported as a ratio of a 60 Hz frame (16.7 ms); the goal is at most 6, so that a
// large job opens within a tenth of a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>
#include <chrono>
#include <memory>

#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "features/job/presentation/widgets/job_details_root_container.h"

namespace {

using namespace tarnwell;

constexpr int kItems = 300;
constexpr int kItemsPerGroup = 10;
constexpr double kFrameMs = 1000.0 / 60.0;

// Three general sections of ten groups, mixing plain, date, phone, e-mail and HTML rows.
JobModel jobOfManyItems() {
    // Each entry is the inside of a JSON object without its braces, ready to be spliced in after
    // the label.
    static const char* const kinds[] = {R"("ItemType":"Text","Value":"Harbour pump station")",
                                        R"("ItemType":"DateTime","Value":"2025-03-14T02:30:00Z")",
                                        R"("ItemType":"Phone","Value":"021 555 0142,04 555 0199")",
                                        R"("ItemType":"Email","Value":"ada@hvdc.example")",
                                        R"("ItemType":"Text","Value":"<b>Replace</b> the valve")"};
    JobModel job;
    job.id = 1;
    job.title = QStringLiteral("Large job");
    // 300 / (10 * 10) gives 3 sections. The division drops a remainder, so kItems should stay a
    // multiple of 100.
    for (int section = 0; section < kItems / (kItemsPerGroup * 10); ++section) {
        Json groups = Json::array();
        for (int group = 0; group < 10; ++group) {
            Json items = Json::array();
            for (int item = 0; item < kItemsPerGroup; ++item) {
                // A running number across the whole job: section 2, group 3, item 4 gives (20 + 3)
                // * 10 + 4 = 234. Its remainder by 5 is 4, which picks the HTML row, so every
                // group of ten holds each kind twice.
                const int index = (section * 10 + group) * kItemsPerGroup + item;
                items.push_back(Json::parse(QStringLiteral(R"({"Label":"Field %1",%2})")
                                                .arg(index)
                                                .arg(QString::fromLatin1(kinds[index % 5]))
                                                .toStdString()));
            }
            groups.push_back(Json{{"Items", items}});
        }
        job.sections.push_back(OutputDefinitionSection::fromJson(
            Json{{"Label", "Section " + std::to_string(section)}, {"SectionItems", groups}}));
    }
    return job;
}

// The job is made once, outside the clock. Each pass then clones it, builds a page, lays the body
// out and deletes it, and all of that counts in the ratio.
void buildJobPanel(benchmark::State& state) {
    const JobModel job = jobOfManyItems();
    QWidget screen;
    screen.resize(393, 860);
    screen.show();
    auto drawer = std::make_shared<DrawerWidget>();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The page is given a copy of its own, so each pass starts from the same unchanged job.
        auto page = std::make_shared<JobDetailsRootContainer>(job.clone());
        page->initRootContainer(&screen, new DefaultCloseButton({}), drawer);
        QWidget* body = page->detailsContainer();
        // The body gets the visible screen as its parent and a fixed size, so that it is shown and
        // laid out at 393 wide without going through the drawer.
        body->setParent(&screen);
        body->setGeometry(0, 0, 393, 860);
        body->show();
        // Lays the body out now instead of waiting for an event loop. The next line delivers the
        // layout requests that are still queued, so they belong to this pass.
        body->layout()->activate();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Keeps the size hint's result in use, so the compiler cannot drop the call.
        benchmark::DoNotOptimize(body->sizeHint());
        // Without this the bodies would pile up as children of the screen, and later passes would
        // run beside all the earlier ones.
        delete body;
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - started;
    // A page that takes 100 ms gives 100 / 16.67, a ratio of 6.
    state.counters["frame_ratio"] = elapsed.count() / double(state.iterations()) / kFrameMs;
}
BENCHMARK(buildJobPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
