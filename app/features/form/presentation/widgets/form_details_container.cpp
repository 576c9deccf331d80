/*
 * Shows the forms of one job as live views and rebuilds them from the state of a shared form
 * action cubit. A show event binds the cubit and builds from its current state; later results
 * arrive in onFormActionStateChanged and go to build, which picks the progress, failure or forms
 * page. A result that comes while the widget is hidden only sets stale_, and the next show event
 * catches up. Each page is put into content_ before views_ and deleteControls_ of the page before
 * are dropped. dialog_ tracks one dialog at a time, closed on hide and on destruction.
 */
#include "form_details_container.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/screens/circular_progress_indicator.h"
#include "core/presentation/screens/view_builder.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "create_form_part_modal.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "form_auto_save.h"
#include "form_part_add_control.h"
#include "form_part_delete_control.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "remove_form_part_dialog.h"

namespace tarnwell {

namespace {

constexpr int kFormsSideMargin = 16;
constexpr int kFormsSpacing = 16;

// The panel's white, also where a split panel's frame would show its own colour.
void paintFormsSurfaceWhite(QWidget* surface) {
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, Qt::white);
    surface->setPalette(palette);
    // A child widget paints its own palette background only with this set; the colour alone would
    // not show.
    surface->setAutoFillBackground(true);
}

// The result points into the given vector, so it is valid only while that vector is neither
// changed nor destroyed. It is null for an empty list and for a list that holds nothing but parts.
const FormBuilderModel* ownFormOf(const std::vector<FormBuilderModel>& models) {
    const auto own = std::find_if(models.begin(), models.end(),
                                  [](const FormBuilderModel& model) { return !model.isFormPart; });
    return own != models.end() ? &*own : nullptr;
}

}  // namespace

// No page is built here: stale_ starts as true, so the first show event that finds a cubit does
// it.
FormDetailsContainer::FormDetailsContainer(std::int64_t primaryFormId, std::int64_t jobId,
                                           QWidget* parent)
    : IDetailsContainer(parent),
      primaryFormId_(primaryFormId),
      jobId_(jobId),
      key_(QUuid::createUuid()),
      content_(this) {
    setObjectName(QStringLiteral("FormDetailsContainer"));
    paintFormsSurfaceWhite(this);
}

FormDetailsContainer::~FormDetailsContainer() {
    // The dialogs are parented to window() and not to this widget, so destroying the body would
    // not take an open one along.
    closeDialog();
}

// The two conditions may read different models: the keys come from the first model that is not a
// part, the completed flag from the front of the list. With two keys on the own form and an open
// job the result is true; with no keys or a completed job it is false.
bool FormDetailsContainer::canCreateFormPart(const std::vector<FormBuilderModel>& models) {
    return !getFormPartKeyList(models).isEmpty() && !isJobCompleted(models);
}

QStringList FormDetailsContainer::getFormPartKeyList(const std::vector<FormBuilderModel>& models) {
    const FormBuilderModel* own = ownFormOf(models);
    return own != nullptr ? own->additionalPartKeys : QStringList();
}

std::int64_t FormDetailsContainer::getJobId(const std::vector<FormBuilderModel>& models) {
    return models.empty() ? 0 : models.front().jobId;
}

bool FormDetailsContainer::isJobCompleted(const std::vector<FormBuilderModel>& models) {
    return !models.empty() && models.front().isJobCompleted;
}

// Binding comes first because the build needs the cubit's state. When no cubit is found, stale_
// stays true and the next show event tries again.
void FormDetailsContainer::showEvent(QShowEvent* event) {
    IDetailsContainer::showEvent(event);
    bindFormActions();
    if (stale_ && formActions_) {
        // Cleared before the build, so that a result which sets it again during the build is not
        // lost.
        stale_ = false;
        build(formActions_->state());
    }
}

void FormDetailsContainer::hideEvent(QHideEvent* event) {
    // A dialog never stays over forms that are no longer shown.
    closeDialog();
    IDetailsContainer::hideEvent(event);
}

// Runs on each show event but binds only once. The lookup starts from this widget, so it waits
// until the widget is shown: the page creates the body without a parent. A cubit found from here
// takes precedence over the one in the service locator.
void FormDetailsContainer::bindFormActions() {
    if (formActions_) {
        return;
    }
    formActions_ = TopLevelBlocs::find<FormActionCubit>(this);
    if (!formActions_ && sl().isRegistered<FormActionCubit>()) {
        formActions_ = sl().get<FormActionCubit>();
    }
    if (!formActions_) {
        qWarning() << "The forms page has no form actions to follow";
        return;
    }
    // The early return above keeps this connection single; a second one would build every result
    // twice.
    connect(formActions_.get(), &StateHolderBase::stateChanged, this,
            &FormDetailsContainer::onFormActionStateChanged);
}

// Handles three states and ignores the others, so a generation that has merely started leaves the
// current forms on screen. Part definitions that arrive while the body is hidden are dropped,
// whereas a generation result or failure is remembered through stale_.
void FormDetailsContainer::onFormActionStateChanged() {
    const FormActionState& state = formActions_->state();
    if (const auto* definitions = std::get_if<GetFormPartDefinitionListSuccessState>(&state)) {
        if (isVisible()) {
            openPartDefinitions(*definitions);
        }
        return;
    }
    if (!std::holds_alternative<FormGeneratedSuccessState>(state)
        && !std::holds_alternative<FormGeneratedFailureState>(state)) {
        return;
    }
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    build(state);
}

// For a body of job 7, models of job 7 are shown, while models of job 9 lead to the progress page
// and a new generation for job 7. An empty list is shown as it is: getJobId would give 0 for it,
// and treating that as another job would start generation after generation. A state that is
// neither a result nor a failure also ends at the progress page.
void FormDetailsContainer::build(const FormActionState& state) {
    if (const auto* generated = std::get_if<FormGeneratedSuccessState>(&state)) {
        // Another job's forms are not this page's: they are opened anew for this job.
        if (generated->formBuilderModels.empty()
            || getJobId(generated->formBuilderModels) == jobId_) {
            showForms(generated->formBuilderModels);
            return;
        }
    } else if (const auto* failed = std::get_if<FormGeneratedFailureState>(&state)) {
        showFailure(failed->message);
        return;
    }
    showProgress();
    // A generation already running brings its own result.
    if (!std::holds_alternative<FormGeneratingState>(state)) {
        runDetached(this, openFormsAnew(formActions_, jobId_, primaryFormId_));
    }
}

// Static, with parameters taken by value: the coroutine keeps its own share of the cubit and its
// own ids while suspended, and never touches the widget. The generation starts only once the save
// has finished.
QCoro::Task<void> FormDetailsContainer::openFormsAnew(std::shared_ptr<FormActionCubit> formActions,
                                                      std::int64_t jobId, std::int64_t formId) {
    // The forms may be open elsewhere (the page before a turn of the screen) with answers
    // not stored yet.
    co_await FormAutoSave::saveOpenForms(jobId, formId);
    co_await formActions->generateForm(jobId);
}

void FormDetailsContainer::showProgress() {
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new CircularProgressIndicator(4), 0, Qt::AlignCenter);
    // The new page goes in while views_ still holds the views behind the old one, so they are
    // alive during the replacement. The other two page methods keep the same order.
    content_.show(page);
    views_.clear();
    models_.clear();
    deleteControls_.clear();
    shown_ = Shown::progress;
}

void FormDetailsContainer::showFailure(const QString& message) {
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(message);
    label->setObjectName(QStringLiteral("formGenerationFailure"));
    // The message is shown literally, even when it contains something that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    applyTextStyle(label, DeviceManager::getFontByOrientationAndDeviceType(
                              FigmaTextTheme::DisplayM(), FigmaTextTheme::DisplayM(), this)
                              .withColor(kFailureColor));
    // The label's own style sheet wins over a colour rule inherited from an ancestor's sheet.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kFailureColor.name()));
    layout->addWidget(label, 0, Qt::AlignCenter);
    content_.show(page);
    views_.clear();
    models_.clear();
    deleteControls_.clear();
    failureLabel_ = label;
    shown_ = Shown::failure;
}

void FormDetailsContainer::showForms(const std::vector<FormBuilderModel>& models) {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("formDetailsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget();
    column->setObjectName(QStringLiteral("formDetailsColumn"));
    paintFormsSurfaceWhite(scroll->viewport());
    paintFormsSurfaceWhite(column);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kFormsSideMargin, 0, kFormsSideMargin, 0);
    layout->setSpacing(kFormsSpacing);
    scroll->setWidget(column);
    // The column is already in place when the forms are built, so each view is created under a
    // parent that belongs to the page.
    content_.show(scroll);

    views_.clear();
    deleteControls_.clear();
    // A copy, so that addPart and askToRemove keep working with the list on screen after the cubit
    // has moved on to another state.
    models_ = models;
    for (QWidget* view : getFormDisplayList(column, models_)) {
        layout->addWidget(view);
    }
    if (canCreateFormPart(models_)) {
        auto* add = new FormPartAddControl(column);
        layout->addWidget(add);
        connect(add, &QAbstractButton::clicked, this, &FormDetailsContainer::addPart);
        addControl_ = add;
    } else {
        addControl_ = nullptr;
    }
    // Read once per build: 56 in tablet landscape, otherwise 0. The stretch after it takes the
    // spare height, which keeps a short list at the top.
    const int bottomSpace =
        DeviceManager::isTabletLandscape(this) ? kTabletLandscapeBottomSpace : 0;
    layout->addSpacing(bottomSpace);
    layout->addStretch(1);
    shown_ = Shown::forms;
}

QList<QWidget*> FormDetailsContainer::getFormDisplayList(
    QWidget* context, const std::vector<FormBuilderModel>& models) {
    QList<QWidget*> list;
    const bool jobOpen = !isJobCompleted(models);
    for (std::size_t index = 0; index < models.size(); ++index) {
        QWidget* view = formViewOf(models[index], context);
        // Position decides here, not isFormPart. With three models and an open job, indexes 1 and
        // 2 get a control and index 0 stays bare; askToRemove later refuses a model that is not a
        // part.
        if (index > 0 && jobOpen) {
            view = withDeleteControl(view, models[index], context);
        }
        list.push_back(view);
    }
    return list;
}

// Runs the model's builder and hands out the widget inside the resulting view, while views_ keeps
// the view itself. The exceptions thrown in the lambda are meant for ViewBuilder::build, so one
// failing form does not stop the others.
QWidget* FormDetailsContainer::formViewOf(const FormBuilderModel& model, QWidget* parent) {
    scheduler_.watchWindow(window());
    return ViewBuilder::build([&]() -> QWidget* {
        if (!model.builder) {
            throw std::runtime_error("The form has no view builder");
        }
        // The context carries a pointer to scheduler_. That member is declared before views_ and
        // therefore destroyed after it, so the views never outlive their scheduler when the body
        // goes.
        quillmere::ElementContext context =
            quillmere::ElementContext(parent, DeviceManager::logicalSizeOf(this),
                                      EngineThemeAdapter::forView(this))
                .withScheduler(&scheduler_);
        std::unique_ptr<quillmere::ElementView> view = model.builder(context);
        // Looks through one keyed wrapper at most. Anything else that is not an ElementWidgetView
        // leaves the widget null and ends in the exception below.
        const auto* keyed = dynamic_cast<const quillmere::KeyedView*>(view.get());
        const auto* built = dynamic_cast<const quillmere::ElementWidgetView*>(
            keyed != nullptr ? keyed->child() : view.get());
        QWidget* widget = built != nullptr ? built->widget() : nullptr;
        if (widget == nullptr) {
            throw std::runtime_error("The form gave no view");
        }
        // Stored only on success, so views_ can be shorter than the model list and its indexes
        // need not match.
        views_.push_back(std::move(view));
        return widget;
    });
}

// Form and control share grid cell 0,0, which lays the control over the form's top right corner
// instead of taking a row of its own.
QWidget* FormDetailsContainer::withDeleteControl(QWidget* view, const FormBuilderModel& model,
                                                 QWidget* parent) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("formPartFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(view, 0, 0);
    auto* control = new FormPartDeleteControl(model.jobFormPartId, frame);
    auto* corner = new QWidget(frame);
    auto* cornerLayout = new QVBoxLayout(corner);
    cornerLayout->setContentsMargins(0, FormPartDeleteControl::kInset,
                                     FormPartDeleteControl::kInset, 0);
    cornerLayout->addWidget(control);
    grid->addWidget(corner, 0, 0, Qt::AlignTop | Qt::AlignRight);
    // Keeps the corner above the form in the stacking order, so the control is visible and
    // receives the clicks.
    corner->raise();
    // Copied for the lambda, because the model it came from is replaced with models_ at the next
    // build.
    const std::int64_t jobFormPartId = model.jobFormPartId;
    const bool isFormPart = model.isFormPart;
    connect(control, &QAbstractButton::clicked, this,
            [this, jobFormPartId, isFormPart] { askToRemove(jobFormPartId, isFormPart); });
    deleteControls_.push_back(control);
    return frame;
}

// Only sends the request. The answer comes back as a GetFormPartDefinitionListSuccessState, and
// that opens the dialog. Without a cubit or a stored instance id nothing is requested.
void FormDetailsContainer::addPart() {
    if (!formActions_) {
        return;
    }
    const std::optional<qint64> erpInstanceId =
        SharedPreferences::instance().getInt(RegistrationLocalStorage::kErpInstanceId);
    if (!erpInstanceId) {
        qWarning() << "No ERP instance is stored: no part can be added";
        return;
    }
    runDetached(this, formActions_->getAdhocFormPartDefinition(
                          *erpInstanceId, getFormPartKeyList(models_), getJobId(models_)));
}

// Does nothing while a dialog is still tracked, so repeated clicks do not stack questions. A model
// that is not a part gets an alert with no way to remove it.
void FormDetailsContainer::askToRemove(std::int64_t jobFormPartId, bool isFormPart) {
    if (dialog_) {
        return;
    }
    if (!isFormPart) {
        auto* alert = new AlertDialog(kErrorTitle, window());
        alert->setObjectName(QStringLiteral("formPartErrorDialog"));
        alert->setText(kOriginalFormError);
        QPushButton* ok = alert->addAction(kOk);
        connect(ok, &QPushButton::clicked, alert, &QDialog::accept);
        dialog_ = alert;
        alert->open();
        return;
    }
    auto* question = new RemoveFormPartDialog(
        formActions_, RemoveFormPartDialog::Part{primaryFormId_, jobFormPartId, getJobId(models_)},
        window());
    dialog_ = question;
    question->open();
}

void FormDetailsContainer::openPartDefinitions(const GetFormPartDefinitionListSuccessState& state) {
    // Unlike askToRemove, which gives way to an open dialog, this one replaces it.
    closeDialog();
    auto* modal = new CreateFormPartModal(formActions_, state.definitions, state.jobId,
                                          primaryFormId_, window());
    dialog_ = modal;
    modal->open();
}

void FormDetailsContainer::closeDialog() {
    if (dialog_) {
        QDialog* dialog = dialog_;
        // Cleared before reject, which emits its signals at once: code reacting to them already
        // finds no open dialog, and a nested closeDialog does nothing.
        dialog_ = nullptr;
        dialog->reject();
    }
}

}  // namespace tarnwell
