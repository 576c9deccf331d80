/*
 * Shows an opened demo form below a title bar and reports once when the page is left. route finds
 * the state holder and the page host, then the constructor builds the bar and runs the view
 * builder, keeping the view it returns beside that view's widget. Both summary actions read the
 * answers from the engine, not from the widgets, so the page must hold the engine in which the
 * form was opened. The back button, mayPop and didPopRoute all end in sendDone, where done_ lets a
 * single event through.
 */
#include "form_demo_builder_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/screens/view_builder.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/figma_icon_button.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "features/form_demo/presentation/bloc/form_demo_bloc.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/form/form_summary_page.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

namespace {

const QString kDemoSaveIcon = QStringLiteral("assets/icons/form_demo/save.svg");
const QString kDemoPrintIcon = QStringLiteral("assets/icons/form_demo/print.svg");
constexpr int kDemoTitleBarHeight = 56;
constexpr int kDemoIconSize = 24;
constexpr int kDemoFormMargin = 16;
constexpr int kDemoFormTopMargin = 8;
constexpr int kDemoTabletPortraitIconSize = 28;

// The tip doubles as the accessible name, since the button is given a glyph and no text.
FigmaIconButton* demoTitleAction(const QString& glyph, const QString& name, const QString& tip,
                                 QWidget* parent) {
    auto* button =
        new FigmaIconButton(glyph, Qt::white, kDemoIconSize, kDemoTabletPortraitIconSize, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

FormDemoBuilderPage* FormDemoBuilderPage::route(QWidget* context, quillmere::ViewBuilder builder) {
    std::shared_ptr<FormDemoBloc> bloc = TopLevelBlocs::find<FormDemoBloc>(context);
    quillmere::PageHost* host = quillmere::PageHost::of(context);
    // Both are checked before the page is created, so a null result leaves nothing behind to
    // delete.
    if (!bloc || host == nullptr) {
        return nullptr;
    }
    // The demo repository opens its forms in this same kept engine, so the summary actions find
    // the answers of the form shown.
    auto* page = new FormDemoBuilderPage(std::move(builder), std::move(bloc),
                                         FormEngineManager::singletonFormEngine());
    host->push(page);
    return page;
}

FormDemoBuilderPage::FormDemoBuilderPage(quillmere::ViewBuilder builder,
                                         std::shared_ptr<FormDemoBloc> bloc,
                                         std::shared_ptr<quillmere::FormsEngine> engine,
                                         QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), engine_(std::move(engine)) {
    setObjectName(QStringLiteral("FormDemoBuilderPage"));
    setWindowTitle(kTitle);
    // The form's own ground runs to the page's edges.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());
    layout->addWidget(buildForm(builder), 1);
}

FormDemoBuilderPage::~FormDemoBuilderPage() {
    // The views go before the widgets they stand for.
    views_.clear();
}

QWidget* FormDemoBuilderPage::buildTitleBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("formDemoTitleBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The selector matches the bar's object name, which keeps the colour off its label and
    // buttons; changing one name without the other would lose the bar's colour.
    bar->setStyleSheet(QStringLiteral("#formDemoTitleBar { background-color: %1; }")
                           .arg(colorCustom().color().name()));
    bar->setFixedHeight(kDemoTitleBarHeight);
    auto* back = new FigmaIconButton(FigmaIconButton::kArrowBackIos, Qt::white, kDemoIconSize,
                                     kDemoTabletPortraitIconSize, bar);
    back->setObjectName(QStringLiteral("formDemoBack"));
    back->setToolTip(QStringLiteral("Back"));
    back->setAccessibleName(QStringLiteral("Back"));
    back->setCursor(Qt::PointingHandCursor);
    connect(back, &QAbstractButton::clicked, this, &FormDemoBuilderPage::leave);
    back_ = back;
    title_ = new QLabel(kTitle, bar);
    title_->setObjectName(QStringLiteral("formDemoTitle"));
    applyTextStyle(title_, FigmaTextTheme::TitleL());
    title_->setStyleSheet(QStringLiteral("color: white;"));
    showValidated_ = demoTitleAction(kDemoSaveIcon, QStringLiteral("formDemoShowValidated"),
                                     kShowValidated, bar);
    connect(showValidated_, &QAbstractButton::clicked, this, [this] { showValidated(); });
    showData_ = demoTitleAction(kDemoPrintIcon, QStringLiteral("formDemoShowData"), kShowData, bar);
    connect(showData_, &QAbstractButton::clicked, this, [this] { showData(); });

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(24);
    row->addWidget(back_);
    // The title takes the spare width, which pushes the two actions to the far end of the bar.
    row->addWidget(title_, 1);
    row->addWidget(showValidated_);
    row->addWidget(showData_);
    return bar;
}

QWidget* FormDemoBuilderPage::buildForm(const quillmere::ViewBuilder& builder) {
    // The form element scrolls its own content.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("formDemoArea"));
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(kDemoFormMargin, kDemoFormTopMargin, kDemoFormMargin, 0);
    scheduler_.watchWindow(this);
    form_ = ViewBuilder::build([&]() -> QWidget* {
        if (!builder) {
            throw std::runtime_error("The demo form has no view builder");
        }
        // The context is given the address of scheduler_. That member is declared before views_,
        // so it is destroyed after them.
        quillmere::ElementContext context =
            quillmere::ElementContext(area, DeviceManager::logicalSizeOf(this),
                                      EngineThemeAdapter::forView(this))
                .withScheduler(&scheduler_);
        std::unique_ptr<quillmere::ElementView> view = builder(context);
        // The builder may wrap its view in a KeyedView, so one wrapper is taken off before the
        // widget is looked up. Any other kind of view, or a null one, leaves widget null and
        // throws below.
        const auto* keyed = dynamic_cast<const quillmere::KeyedView*>(view.get());
        const auto* built = dynamic_cast<const quillmere::ElementWidgetView*>(
            keyed != nullptr ? keyed->child() : view.get());
        QWidget* widget = built != nullptr ? built->widget() : nullptr;
        if (widget == nullptr) {
            throw std::runtime_error("The demo form gave no view");
        }
        // The whole view is kept, wrapper included; otherwise it would be destroyed when the
        // lambda returns, while its widget is still in use.
        views_.push_back(std::move(view));
        return widget;
    });
    layout->addWidget(form_, 1);
    return area;
}

quillmere::FormSummaryPage* FormDemoBuilderPage::showValidated() {
    const quillmere::ValidData result = engine_->getValidatedData();
    if (!result.valid) {
        return nullptr;
    }
    return pushSummary(result.data, true);
}

// Takes the answers without asking whether they are valid, so unlike showValidated it gives a page
// for an invalid form too.
quillmere::FormSummaryPage* FormDemoBuilderPage::showData() {
    return pushSummary(engine_->getData(), false);
}

quillmere::FormSummaryPage* FormDemoBuilderPage::pushSummary(const quillmere::ValueMap& values,
                                                             bool validated) {
    auto* summary =
        new quillmere::FormSummaryPage(values, validated, EngineThemeAdapter::forView(this));
    if (quillmere::PageHost* host = quillmere::PageHost::of(this)) {
        host->push(summary);
    } else {
        // Without a host the summary has no parent to own it, so it opens as its own window and
        // deletes itself on close; the returned pointer must not be used after that.
        summary->setAttribute(Qt::WA_DeleteOnClose);
        summary->show();
    }
    return summary;
}

QCoro::Task<bool> FormDemoBuilderPage::didPopRoute() {
    sendDone();
    co_return false;
}

// Leaving is never refused; the call is only used to report it.
bool FormDemoBuilderPage::mayPop() {
    sendDone();
    return true;
}

void FormDemoBuilderPage::leave() {
    // Reported first, so the event goes out even when no host is found.
    sendDone();
    if (quillmere::PageHost* host = quillmere::PageHost::of(this)) {
        host->pop(this);
    }
}

void FormDemoBuilderPage::sendDone() {
    // done_ is set before the event is added, so a second call, even one made while add runs,
    // sends nothing. A page built without a state holder stays silent.
    if (!done_ && bloc_) {
        done_ = true;
        bloc_->add(PerformFormDemoDoneEvent{});
    }
}

}  // namespace tarnwell
