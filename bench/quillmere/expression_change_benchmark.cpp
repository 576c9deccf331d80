// A form of 500 questions and a repeater of 100 instances, each argument an expression that
// listens to the entries it reads. One change re-evaluates only the arguments that listen to
// the changed key: the benchmark reports how many (a count, which must stay small whatever
// the form's size) and the time per change, whose goal is under 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <unordered_map>
#include <vector>

#include "quillmere/src/global/register_service_locators.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/registry/repeater_register.h"

namespace {

using namespace quillmere;

constexpr int kQuestions = 500;
constexpr int kInstances = 100;

// Arguments as elements keep them: the expression, and the keys whose change re-evaluates it.
class ListeningForm {
public:
    ListeningForm() : registry_(OvJsonWidgetRegistry::custom()->copyWith({})) {
        addQuestions();
        addRepeater();
        subscription_ =
            registry_->subscribe([this](const ValueChangeEvent& event) { reevaluate(event.key); });
        deliver();
    }

    OvJsonWidgetRegistry& registry() { return *registry_; }
    qint64 evaluations() const { return evaluations_; }

    void deliver() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    void addQuestions() {
        for (int question = 0; question < kQuestions; ++question) {
            registry_->setValue(QStringLiteral("q%1").arg(question), question);
        }
        for (int question = 1; question < kQuestions; ++question) {
            const QString previous = QStringLiteral("q%1").arg(question - 1);
            add(QStringLiteral("${%1 > 10 && %1 != 250 ? 'show' : 'hide'}").arg(previous), {});
        }
    }

    // Within an instance, fields are addressed by path; the instance's element listens to its
    // own fields, and the summary to the field of every instance.
    void addRepeater() {
        ValueList indexes;
        std::vector<QString> quantities;
        for (int instance = 0; instance < kInstances; ++instance) {
            indexes.push_back(instance);
            const QString prefix = QStringLiteral("rep[%1].").arg(instance);
            registry_->setValue(prefix + "qty", instance);
            registry_->setValue(prefix + "price", 2.5);
            quantities.push_back(prefix + "qty");
            add(QStringLiteral("${%1qty * %1price}").arg(prefix),
                {prefix + "qty", prefix + "price"});
        }
        registry_->setValue(RepeaterRegister::repeaterIndexesKey("rep"), indexes);
        add(QStringLiteral("${MAX(REPEATERVAL('rep', 'qty'))}"), quantities);
    }

    void add(const QString& expression, const std::vector<QString>& ownKeys) {
        const int argument = static_cast<int>(arguments_.size());
        arguments_.push_back(expression);
        const ProcessedArg processed = registry_->processArgs(Value(expression), std::nullopt);
        for (const QString& key : processed.listenVariables) {
            listeners_[key].push_back(argument);
        }
        for (const QString& key : ownKeys) {
            listeners_[key].push_back(argument);
        }
    }

    void reevaluate(const QString& key) {
        const auto found = listeners_.find(key);
        if (found == listeners_.end()) {
            return;
        }
        for (const int argument : found->second) {
            benchmark::DoNotOptimize(
                registry_->processArgs(Value(arguments_[argument]), std::nullopt));
            ++evaluations_;
        }
    }

    struct KeyHash {
        size_t operator()(const QString& key) const { return qHash(key); }
    };

    std::shared_ptr<OvJsonWidgetRegistry> registry_;
    std::vector<QString> arguments_;
    std::unordered_map<QString, std::vector<int>, KeyHash> listeners_;
    ChangeSubscription subscription_;
    qint64 evaluations_ = 0;
};

void runChanges(benchmark::State& state, const QString& key) {
    registerServiceLocators();
    ListeningForm form;
    const qint64 before = form.evaluations();
    qint64 next = 1000;
    for (auto _ : state) {
        form.registry().setValue(key, next++);
        form.deliver();
    }
    const double changes = static_cast<double>(state.iterations());
    state.counters["evaluations_per_change"] =
        static_cast<double>(form.evaluations() - before) / changes;
}

void BM_QuestionChange(benchmark::State& state) {
    runChanges(state, QStringLiteral("q250"));
}

void BM_RepeaterInstanceChange(benchmark::State& state) {
    runChanges(state, QStringLiteral("rep[50].qty"));
}

BENCHMARK(BM_QuestionChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeaterInstanceChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
