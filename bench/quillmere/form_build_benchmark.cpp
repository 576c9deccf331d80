// A large form built through the engine against the same count of plain Qt widgets in the same
// nesting, and one answer change in it. The form: 500 text and number questions (every tenth in a
// layout group; every fifth with a visibleIf or calculatedValue expression on an earlier answer)
// and a repeater of 100 stored instances of three questions each, with a total over the
// instances. Build: from FormsEngine::open to the first complete layout and paint of the whole
// content; the goal is at most 3 times the plain widgets. Answer change: one typed character
// in a question that two expressions listen to, until the refreshes are done and what changed
// is painted; the goal is under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/form/form_widget.h"
#include "quillmere/src/element_widgets/register_element_widgets.h"
#include "quillmere/src/element_widgets/repeater/repeater_widget.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/registry/repeater_state.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace {

using namespace quillmere;

constexpr int kQuestions = 500;
constexpr int kInstances = 100;
const QSize kWindow(390, 844);

QString numberOrText(int question) {
    // The listened-to questions and the ones that compute from them hold numbers.
    return question % 2 == 1 || question % 10 == 0 ? QStringLiteral("number_question")
                                                   : QStringLiteral("text_question");
}

// Question i (from 1): every fifth listens to an earlier one, so q1, q11, q21 ... are each heard
// by two expressions (a visibleIf five later, a calculatedValue nine later).
QString question(int i) {
    QString id = QStringLiteral("q%1").arg(i);
    QString listen;
    QString extra;
    if (i % 10 == 5) {
        const QString heard = QStringLiteral("q%1").arg(i - 4);
        listen = QStringLiteral(R"("listen": ["%1"], )").arg(heard);
        extra = QStringLiteral(R"(, "visibleIf": "${%1 != 7}")").arg(heard);
    } else if (i % 10 == 0) {
        const QString heard = QStringLiteral("q%1").arg(i - 9);
        listen = QStringLiteral(R"("listen": ["%1"], )").arg(heard);
        extra = QStringLiteral(R"(, "calculatedValue": "${%1 * 2}")").arg(heard);
    }
    QString element =
        QStringLiteral(R"({"type": "%1", "id": "%2", %3"args": {"caption": "Question %4"%5}})")
            .arg(numberOrText(i), id, listen, QString::number(i), extra);
    if (i % 10 == 9) {
        element = QStringLiteral(R"({"type": "layout_group", "id": "g%1", "args": {"title": )"
                                 R"("Group %1", "children": [%2]}})")
                      .arg(QString::number(i), element);
    }
    return element;
}

QString definition() {
    QStringList children;
    for (int i = 1; i <= kQuestions; ++i) {
        children.append(question(i));
    }
    children.append(QStringLiteral(
        R"({"type": "repeater", "id": "rep", "args": {"child": {"type": "repeater_layout_group", )"
        R"("args": {"title": "Line", "children": [)"
        R"({"type": "text_question", "id": "item", "args": {"caption": "Item"}},)"
        R"({"type": "number_question", "id": "qty", "args": {"caption": "Quantity"}},)"
        R"({"type": "number_question", "id": "price", "args": {"caption": "Price"}}]}}}})"));
    children.append(QStringLiteral(
        R"({"type": "number_question", "id": "total", "listen": ["rep\\[\\d*\\].qty"], )"
        R"("args": {"caption": "Largest quantity", )"
        R"("calculatedValue": "${MAX(REPEATERVAL('rep', 'qty'))}"}})"));
    return QStringLiteral(R"({"type": "dynamic_form", "id": "big", "args": {"children": [%1]}})")
        .arg(children.join(QLatin1Char(',')));
}

void settleLayouts() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// Paints the whole content, the part below the window included.
void paintWhole(QWidget& content) {
    QImage image(content.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    content.render(&painter);
}

// One opened form in a window, as the application shows it.
class OpenForm {
public:
    explicit OpenForm(const ValueMap& answers) {
        window_.resize(kWindow);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        scheduler_.watchWindow(&window_);
        engine_ = FormsEngine::create({});
        const ViewBuilder builder =
            engine_->open(1, definition(), AppMode::dev, nullptr, answers, nullptr, nullptr);
        ElementContext context(&window_, kWindow, std::make_shared<EngineTheme>());
        context = context.withScheduler(&scheduler_);
        view_ = builder(context);
        auto* keyed = dynamic_cast<KeyedView*>(view_.get());
        auto* built = keyed ? dynamic_cast<ElementWidgetView*>(keyed->child()) : nullptr;
        form_ = built ? built->widget() : nullptr;
        layout->addWidget(form_);
        window_.show();
        settle();
        settleLayouts();
    }

    void settle() {
        for (int round = 0; round < 8; ++round) {
            QCoreApplication::sendPostedEvents();
            scheduler_.flush();
        }
    }

    QWidget& content() const { return *window_.findChild<QScrollArea*>()->widget(); }
    FormsEngine& engine() const { return *engine_; }
    QWidget& window() { return window_; }
    int refreshes() const {
        int count = 0;
        for (const DynamicWidget* element : window_.findChildren<DynamicWidget*>()) {
            count += element->refreshCount();
        }
        return count;
    }

private:
    QWidget window_;
    RefreshScheduler scheduler_;
    std::shared_ptr<FormsEngine> engine_;
    std::unique_ptr<ElementView> view_;
    QWidget* form_ = nullptr;
};

// The answers of a form whose repeater holds 100 instances, saved and read back as the
// application keeps them.
ValueMap storedAnswers() {
    static const ValueMap answers = [] {
        OpenForm first({});
        RepeaterState& model =
            first.window().findChild<RepeaterWidget*>(QStringLiteral("rep"))->repeaterState();
        for (int instance = 0; instance < kInstances; ++instance) {
            model.addIndex();
            first.engine().registry()->setValue(QStringLiteral("rep[%1].qty").arg(instance),
                                                qint64(instance));
        }
        first.settle();
        return Serialiser::deSerializeData(Serialiser::serialize(first.engine().getData()));
    }();
    return answers;
}

// The same widgets in the same nesting: a QLineEdit for each line edit, a QLabel with the same
// text for each label, a QFrame for everything else, each holding its children in a column.
void mirror(const QWidget& from, QWidget& to, int& made) {
    auto* column = new QVBoxLayout(&to);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QObject* child : from.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) {
            continue;
        }
        QWidget* made_widget = nullptr;
        if (qobject_cast<QLineEdit*>(widget)) {
            made_widget = new QLineEdit(&to);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            auto* copy = new QLabel(label->text(), &to);
            copy->setWordWrap(label->wordWrap());
            made_widget = copy;
        } else {
            made_widget = new QFrame(&to);
        }
        ++made;
        column->addWidget(made_widget);
        made_widget->setVisible(!widget->isHidden());
        mirror(*widget, *made_widget, made);
    }
}

void BM_FormBuild(benchmark::State& state) {
    registerElementWidgets();
    const ValueMap answers = storedAnswers();
    double formMs = 0;
    double plainMs = 0;
    int widgets = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        OpenForm form(answers);
        paintWhole(form.content());
        formMs = clock.nsecsElapsed() / 1e6;
        widgets = static_cast<int>(form.content().findChildren<QWidget*>().size());

        state.PauseTiming();
        QWidget plainWindow;
        state.ResumeTiming();
        clock.restart();
        plainWindow.resize(kWindow);
        auto* layout = new QVBoxLayout(&plainWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* area = new QScrollArea(&plainWindow);
        area->setWidgetResizable(true);
        auto* content = new QFrame();
        int made = 0;
        mirror(form.content(), *content, made);
        area->setWidget(content);
        layout->addWidget(area);
        plainWindow.show();
        settleLayouts();
        paintWhole(*content);
        plainMs = clock.nsecsElapsed() / 1e6;
        state.counters["plain_widgets"] = made;
    }
    state.counters["form_widgets"] = widgets;
    state.counters["form_ms"] = formMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = formMs / plainMs;
}

void BM_AnswerChange(benchmark::State& state) {
    registerElementWidgets();
    OpenForm form(storedAnswers());
    auto* edit =
        form.window().findChild<DynamicWidget*>(QStringLiteral("q11"))->findChild<QLineEdit*>();
    edit->setFocus();
    int refreshed = 0;
    int key = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = form.refreshes();
        state.ResumeTiming();
        const Qt::Key digit = static_cast<Qt::Key>(Qt::Key_1 + (key++ % 8));
        QKeyEvent press(QEvent::KeyPress, digit, Qt::NoModifier, QString(QChar('1' + key % 8)));
        QApplication::sendEvent(edit, &press);
        form.settle();
        // The paint of what changed, now.
        settleLayouts();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        form.window().repaint(edit->rect().translated(edit->mapTo(&form.window(), QPoint())));
        state.PauseTiming();
        refreshed = form.refreshes() - before;
        state.ResumeTiming();
    }
    state.counters["elements_refreshed"] = refreshed;
}

BENCHMARK(BM_FormBuild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerChange)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
