/*
 * Shows one session's form under a bar of buttons and carries out what they ask. The constructor
 * derives the theme from the device size, builds the bar, then the form. The buttons read the
 * session's engine afresh on each press and report through the status label; the completion state
 * is not stored here but read back from the engine's registry. Refreshes the form asks for go
 * through the scheduler, which settle() can run at once for a screenshot.
 */
#include "form_demo_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/presentation/theme/app_theme.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "form_demo_files.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

namespace quillmere::formdemo {

namespace {

const QColor kBarButtonColor(0x78, 0x27, 0xFF);
const QColor kBarDisabledColor(0xB6, 0xB6, 0xB6);

// The device test takes a context, but the window's own context needs the theme chosen here. The
// probe therefore carries nothing but the size: no widget and no theme.
std::shared_ptr<const EngineTheme> demoTheme(QSize size) {
    const ElementContext probe(nullptr, QSizeF(size), nullptr);
    const tarnwell::ThemeData& theme = DisplayDeviceManager::isTabletPortrait(probe)
                                           ? tarnwell::largeTheme()
                                           : tarnwell::smallTheme();
    return std::make_shared<const EngineTheme>(tarnwell::EngineThemeAdapter::fromTheme(theme));
}

}  // namespace

// Members are initialised in the order the class declares them: options_ before theme_, and theme_
// before barContext_, each using the one before. The initialisers read options_, since the
// parameter has been moved from. Reordering the declarations would break this.
FormDemoWindow::FormDemoWindow(FormDemoSession& session, FormDemoOptions options, QWidget* parent)
    : QWidget(parent),
      session_(session),
      options_(std::move(options)),
      theme_(demoTheme(FormDemoDevices::size(options_.device))),
      barContext_(this, QSizeF(FormDemoDevices::size(options_.device)), theme_),
      formHost_(new QWidget(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("formDemoWindow"));
    setWindowTitle(QStringLiteral("Form demo"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(page);
    resize(FormDemoDevices::size(options_.device));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildBar());
    auto* hostLayout = new QVBoxLayout(formHost_);
    const int margin =
        DisplayDeviceManager::getDeviceType(barContext_) == DisplayDeviceTypes::mobile ? 16 : 24;
    hostLayout->setContentsMargins(margin, margin, margin, 0);
    layout->addWidget(formHost_, 1);
    // Needs the host's layout installed above, because buildForm() adds the form's widget to it.
    buildForm();
    scheduler_.watchWindow(this);
    // Stored answers may open the form as completed already, so the label is set from the registry
    // at the start.
    updateCompletionButton();
}

FormDemoWindow::~FormDemoWindow() {
    // Summary pages have no parent, so Qt would not delete them with this window. A page the user
    // has closed has turned its QPointer null, and deleting null does nothing.
    for (const QPointer<FormSummaryPage>& summary : pages_) {
        delete summary.data();
    }
}

QWidget* FormDemoWindow::buildBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("formDemoBar"));
    bar->setAutoFillBackground(true);
    QPalette shade = bar->palette();
    shade.setColor(QPalette::Window, theme_->colorScheme.shadow);
    bar->setPalette(shade);
    auto* grid = new QGridLayout(bar);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(8);
    // The buttons and the status label start as children of the window; adding them to the grid
    // moves them under the bar.
    std::vector<QPushButton*> buttons = {
        barButton(QStringLiteral("Validate"), [this] { validate(); }),
        completion_ = barButton(QStringLiteral("Complete"), [this] { toggleCompletion(); }),
        barButton(QStringLiteral("Summary"), [this] { showSummary(); }),
        barButton(QStringLiteral("Validated summary"), [this] { showValidatedSummary(); }),
        barButton(QStringLiteral("Save answers"), [this] { saveAnswers(); })};
    const int columns = barColumns(static_cast<int>(buttons.size()));
    // Fills the grid row by row. With 2 columns the fifth button, index 4, lands in row 4 / 2 = 2,
    // column 4 % 2 = 0.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(buttons[index], static_cast<int>(index) / columns,
                        static_cast<int>(index) % columns);
    }
    // Messages can contain file paths, and plain text keeps markup characters in them from being
    // interpreted.
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(theme_->textTheme.bodyMedium.toFont(status_->font()));
    // rowCount() is the first row below the buttons: 3 when five buttons stand in 2 columns. The
    // label spans them all.
    grid->addWidget(status_, grid->rowCount(), 0, 1, columns);
    status_->setVisible(false);
    return bar;
}

int FormDemoWindow::barColumns(int buttons) const {
    // As many as fit the width: the labels are never cut.
    if (DisplayDeviceManager::getDeviceType(barContext_) == DisplayDeviceTypes::mobile) {
        return 2;
    }
    return DisplayDeviceManager::isTabletPortrait(barContext_) ? 3 : buttons;
}

QPushButton* FormDemoWindow::barButton(const QString& label, std::function<void()> onPressed) {
    return new SmallElevatedButton({.label = label,
                                    .onPressed = std::move(onPressed),
                                    .backgroundColor = kBarButtonColor,
                                    .disabledBackgroundColor = kBarDisabledColor,
                                    .foregroundColor = Qt::white},
                                   barContext_, *theme_, this);
}

void FormDemoWindow::buildForm() {
    ElementContext context =
        ElementContext(formHost_, QSizeF(FormDemoDevices::size(options_.device)), theme_)
            .withScheduler(&scheduler_)
            .withPageStorage(pageStorage_);
    // view_ keeps the built view alive as long as the window; formView_ is only a plain pointer to
    // its widget.
    view_ = session_.viewBuilder()(context);
    // The widget is reached through a KeyedView whose child is an ElementWidgetView. Any other
    // shape leaves formView_ null and the host empty.
    const auto* keyed = dynamic_cast<KeyedView*>(view_.get());
    const auto* built = keyed ? dynamic_cast<ElementWidgetView*>(keyed->child()) : nullptr;
    formView_ = built ? built->widget() : nullptr;
    if (formView_) {
        formHost_->layout()->addWidget(formView_);
    }
}

void FormDemoWindow::settle() {
    // A refresh can post events and an event can ask for another refresh, so one pass may not be
    // enough. The fixed 8 rounds keep a form that refreshes without end from hanging the demo.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        scheduler_.flush();
    }
    updateCompletionButton();
    // Applies size changes now instead of at the next layout event, so a grab that follows sees
    // the final geometry.
    if (layout()) {
        layout()->activate();
    }
    QCoreApplication::processEvents();
}

bool FormDemoWindow::saveScreenshot(const QString& path) {
    settle();
    // QPixmap::save() picks the image format from the path's suffix.
    return grab().save(path);
}

void FormDemoWindow::validate() {
    const ValidData result = session_.engine().getValidatedData();
    setStatus(result.valid ? QStringLiteral("The form is valid")
                           : QStringLiteral("The form has answers to correct"));
}

// Only completing asks for validation; a completed form is reopened without it. A form that fails
// validation keeps its state and gets a message.
void FormDemoWindow::toggleCompletion() {
    if (isCompleted()) {
        session_.engine().completeForm(false);
        setStatus(QStringLiteral("The form is not completed"));
    } else if (session_.engine().getValidatedData().valid) {
        session_.engine().completeForm(true);
        setStatus(QStringLiteral("The form is completed"));
    } else {
        setStatus(QStringLiteral("The form has answers to correct, so it cannot be completed"));
    }
    updateCompletionButton();
}

// Uses the data without validating it, so a half-filled form can be viewed too.
FormSummaryPage* FormDemoWindow::showSummary() {
    return openSummary(session_.engine().getData(), false);
}

FormSummaryPage* FormDemoWindow::showValidatedSummary() {
    const ValidData result = session_.engine().getValidatedData();
    if (!result.valid) {
        setStatus(QStringLiteral("The form has answers to correct: no validated summary"));
        return nullptr;
    }
    return openSummary(result.data, true);
}

void FormDemoWindow::saveAnswers() {
    if (options_.saveAnswersPath) {
        saveAnswersTo(*options_.saveAnswersPath);
        return;
    }
    auto* dialog = new QFileDialog(this, QStringLiteral("Save answers"), QString(),
                                   QStringLiteral("Answers (*.json)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the saving happens in this slot after the user has picked a file.
    // Cancelling emits no fileSelected, and nothing is written.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { saveAnswersTo(path); });
    dialog->open();
}

// Saves the current data whether or not it validates; the status shows the path or the failure.
bool FormDemoWindow::saveAnswersTo(const QString& path) {
    const std::expected<void, QString> written =
        FormDemoFiles::writeAnswers(path, session_.engine().getData());
    setStatus(written ? QStringLiteral("Answers saved to ") + path : written.error());
    return written.has_value();
}

// The page deletes itself when closed, so a caller must not keep the returned pointer beyond that.
// pages_ holds a QPointer for the same reason, and entries of closed pages stay in the list as
// null.
FormSummaryPage* FormDemoWindow::openSummary(const ValueMap& values, bool valuesOnly) {
    auto* summary = new FormSummaryPage(values, valuesOnly, theme_);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->resize(size());
    summary->show();
    pages_.emplace_back(summary);
    return summary;
}

bool FormDemoWindow::isCompleted() const {
    // The local copy keeps the value alive while completed points into it. A flag that is not a
    // boolean counts as not completed.
    const Value flag = session_.engine().registry()->getValue(EngineKeys::formCompleted);
    const bool* completed = flag.asBool();
    return completed && *completed;
}

// The label names what the next press will do, not the present state.
void FormDemoWindow::updateCompletionButton() {
    if (completion_) {
        completion_->setText(isCompleted() ? QStringLiteral("Not completed")
                                           : QStringLiteral("Complete"));
    }
}

void FormDemoWindow::setStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

}  // namespace quillmere::formdemo
