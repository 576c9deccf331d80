/*
 * Builds the form for a new adhoc job and keeps it in step with a shared
 * AdhocJobParameterNotifier. A chosen job type is written to the notifier, and its changed signal
 * leads to refresh(), which selects the type and swaps the empty location box for the preview once
 * there is a pin. The modal never sets the pin itself: a tap on either location widget closes it
 * and goes to the pin screen. create() checks both fields, closes the modal and hands the
 * notifier's values to the cubit. Creating, leaving for the pin screen and cancelling set
 * finished_, so a late click cannot start a second action.
 */
#include "create_adhoc_job_modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "adhoc_job_location_box.h"
#include "adhoc_job_location_preview.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/dialogs/modal_button_style.h"
#include "core/presentation/widgets/dialogs/modal_dialog_width.h"
#include "core/presentation/widgets/figma/drop_down_arrow_style.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/property/presentation/cubit/i_property_selector.h"

namespace tarnwell {

namespace {

constexpr int kModalPadding = 24;
constexpr int kModalFieldHeight = 48;

// Read from the theme at each call; widgets already built keep the colour they were given.
QString fieldErrorColour() {
    return smallTheme().colorScheme.error.name();
}

// The default way to the pin screen, used when the collaborators bring none. Without a router it
// does nothing.
void goToPinLocation() {
    if (AppRouter* router = AppRouter::appRouter()) {
        router->goNamed(AppRoutes::kPinLocationScreen);
    }
}

}  // namespace

CreateAdhocJobModal::CreateAdhocJobModal(Collaborators collaborators,
                                         std::vector<AdhocFormModel> definitions, QWidget* parent)
    : QDialog(parent),
      collaborators_(std::move(collaborators)),
      definitions_(std::move(definitions)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setObjectName(QStringLiteral("CreateAdhocJobModal"));
    setWindowTitle(kTitle);
    setStyleSheet(QStringLiteral("QDialog#CreateAdhocJobModal { background-color: white; }"));
    if (!collaborators_.pinLocation) {
        collaborators_.pinLocation = &goToPinLocation;
    }
    if (parent != nullptr) {
        // This has to be settled before buildLocationField() runs, as the preview takes it in its
        // constructor and cannot change it later. Without a parent it stays false.
        const QSizeF screen = DeviceManager::logicalSizeOf(parent);
        uprightTablet_ = DeviceManager::deviceTypeOf(screen) == DeviceTypes::tablet
                         && DeviceManager::isPortrait(screen);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kModalPadding, kModalPadding, kModalPadding, kModalPadding);
    layout->setSpacing(20);
    auto* title = new QLabel(kTitle, this);
    title->setObjectName(QStringLiteral("createAdhocJobTitle"));
    applyTextStyle(title, FigmaTextTheme::HeadlineS());
    layout->addWidget(title);
    layout->addWidget(buildJobTypeField());
    layout->addWidget(buildLocationField());

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    ModalButtonStyle::outlined(cancelButton);
    connect(cancelButton, &QPushButton::clicked, this, &CreateAdhocJobModal::cancel);
    auto* createButton = new QPushButton(QStringLiteral("Create"), this);
    createButton->setObjectName(QStringLiteral("Create"));
    createButton->setCursor(Qt::PointingHandCursor);
    ModalButtonStyle::filled(createButton, colorCustom().color());
    connect(createButton, &QPushButton::clicked, this, &CreateAdhocJobModal::create);
    buttons->addWidget(cancelButton, 1);
    buttons->addWidget(createButton, 1);
    layout->addLayout(buttons);

    connect(collaborators_.notifier.get(), &AdhocJobParameterNotifier::changed, this,
            &CreateAdhocJobModal::refresh);
    // The notifier is shared and may already hold a type and a pin, so the fields are filled now
    // instead of waiting for the next change.
    refresh();
}

// Looks up the shared objects from the context and leaves pinLocation empty, so the constructor
// puts in its default. open() returns at once and the modal deletes itself on closing, so the
// returned pointer must not be used after that.
CreateAdhocJobModal* CreateAdhocJobModal::present(QWidget* context,
                                                  std::vector<AdhocFormModel> definitions) {
    Collaborators collaborators;
    collaborators.notifier = sl().get<AdhocJobParameterNotifier>();
    collaborators.creation = CreateAdhocJobCubit::of(context);
    collaborators.properties = TopLevelBlocs::find<IPropertySelector>(context);
    auto* modal = new CreateAdhocJobModal(std::move(collaborators), std::move(definitions),
                                          context->window());
    modal->open();
    return modal;
}

void CreateAdhocJobModal::showEvent(QShowEvent* event) {
    if (QWidget* host = parentWidget()) {
        // Worked out at each show, so the width suits the host's size at that moment.
        setFixedWidth(modalDialogWidth(DeviceManager::logicalSizeOf(host)));
    }
    QDialog::showEvent(event);
}

QLabel* CreateAdhocJobModal::buildLabel(const QString& text) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::RichText);
    // The text is escaped because the label reads rich text, so "A & B" shows as written. One
    // arg() call fills both places, so a "%2" inside the text is not mistaken for the colour's
    // place.
    label->setText(QStringLiteral("%1<span style=\"color: %2;\"> *</span>")
                       .arg(text.toHtmlEscaped(), fieldErrorColour()));
    applyTextStyle(label, FigmaTextTheme::TitleS());
    return label;
}

QLabel* CreateAdhocJobModal::buildError(const QString& objectName) {
    auto* error = new QLabel(kRequired, this);
    error->setObjectName(objectName);
    error->setStyleSheet(QStringLiteral("color: %1;").arg(fieldErrorColour()));
    applyTextStyle(error, FigmaTextTheme::BodyRegularS());
    error->hide();
    return error;
}

// The error has its place in the layout from the start but takes no room while hidden. Showing it
// makes the field taller, which is why create() adjusts the modal's size after the checks.
QWidget* CreateAdhocJobModal::buildField(const QString& label, QWidget* content, QLabel* error) {
    auto* field = new QWidget(this);
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildLabel(label));
    layout->addWidget(content);
    layout->addWidget(error);
    return field;
}

QWidget* CreateAdhocJobModal::buildJobTypeField() {
    jobTypes_ = new QComboBox(this);
    jobTypes_->setObjectName(QStringLiteral("adhocJobTypes"));
    jobTypes_->setPlaceholderText(kPleaseSelect);
    jobTypes_->setMinimumHeight(kModalFieldHeight);
    jobTypes_->setStyleSheet(
        QStringLiteral("QComboBox { background-color: white; border: 1px solid #9E9E9E; "
                       "border-radius: 8px; padding: 0 12px; }\n")
        + dropDownArrowStyle());
    applyTextStyle(jobTypes_, FigmaTextTheme::BodyRegularL());
    for (const AdhocFormModel& definition : definitions_) {
        jobTypes_->addItem(definition.name, QVariant::fromValue(definition.id));
    }
    // With -1 no entry is current, so the placeholder shows and validateJobType() can tell that
    // nothing was picked.
    jobTypes_->setCurrentIndex(-1);
    // activated comes only from the user's own choice, so the setCurrentIndex() in refresh() does
    // not lead back into chooseJobType().
    connect(jobTypes_, &QComboBox::activated, this, &CreateAdhocJobModal::chooseJobType);
    jobTypeError_ = buildError(QStringLiteral("adhocJobTypeError"));
    return buildField(kJobType, jobTypes_, jobTypeError_);
}

QWidget* CreateAdhocJobModal::buildLocationField() {
    location_ = new QStackedWidget(this);
    locationBox_ = new AdhocJobLocationBox(location_);
    preview_ = new AdhocJobLocationPreview(uprightTablet_, location_);
    location_->addWidget(locationBox_);
    location_->addWidget(preview_);
    connect(locationBox_, &AdhocJobLocationBox::tapped, this,
            &CreateAdhocJobModal::giveWayToPinLocation);
    connect(preview_, &AdhocJobLocationPreview::tapped, this,
            &CreateAdhocJobModal::giveWayToPinLocation);
    locationError_ = buildError(QStringLiteral("adhocJobLocationError"));
    return buildField(kJobLocation, location_, locationError_);
}

void CreateAdhocJobModal::chooseJobType(int index) {
    if (index < 0 || index >= static_cast<int>(definitions_.size())) {
        return;
    }
    // By id, as the entry's value names the definition.
    const std::int64_t id = jobTypes_->itemData(index).toLongLong();
    for (const AdhocFormModel& definition : definitions_) {
        if (definition.id == id) {
            // The notifier gets the whole definition, which create() later reads from there and
            // not from the drop-down.
            collaborators_.notifier->setFormDefinition(definition);
            break;
        }
    }
    // Only an error already on show is checked again, so that it goes away once a type is chosen.
    if (jobTypeError_->isVisible()) {
        validateJobType();
    }
}

void CreateAdhocJobModal::refresh() {
    const AdhocJobParameterNotifier& notifier = *collaborators_.notifier;
    if (const std::optional<AdhocFormModel>& chosen = notifier.selectedFormDefinition()) {
        // A chosen type that is not among those offered gives -1, which empties the drop-down. The
        // index is set only when it differs, leaving an unchanged drop-down alone.
        const int index = jobTypes_->findData(QVariant::fromValue(chosen->id));
        if (index != jobTypes_->currentIndex()) {
            jobTypes_->setCurrentIndex(index);
        }
    }
    // The coordinates are read only behind this check, since both are dereferenced.
    if (notifier.hasPinnedLocation()) {
        preview_->setPinnedLocation(*notifier.pinnedLatitude(), *notifier.pinnedLongitude());
        location_->setCurrentWidget(preview_);
        locationError_->hide();
    } else {
        location_->setCurrentWidget(locationBox_);
    }
    // A stack otherwise asks for the room of its tallest page. Both pages have a fixed height,
    // which is also their minimum, so the stack takes 72 for the box and 200 or 320 for the
    // preview.
    location_->setFixedHeight(location_->currentWidget()->minimumHeight());
    adjustSize();
}

// A type held by the notifier counts even when the drop-down shows none, as happens when that type
// is not among those offered.
bool CreateAdhocJobModal::validateJobType() {
    const bool valid =
        jobTypes_->currentIndex() >= 0 || collaborators_.notifier->selectedFormDefinition();
    jobTypeError_->setVisible(!valid);
    return valid;
}

bool CreateAdhocJobModal::validateLocation() {
    // The box stands only while there is no pin, and then the field always fails.
    const bool valid = location_->currentWidget() != locationBox_;
    locationError_->setVisible(!valid);
    locationBox_->setShowsError(!valid);
    return valid;
}

void CreateAdhocJobModal::create() {
    if (finished_) {
        return;
    }
    // Both checks run before either result is tested, so that two empty fields show their errors
    // together.
    const bool jobTypeValid = validateJobType();
    const bool locationValid = validateLocation();
    adjustSize();
    if (!jobTypeValid || !locationValid) {
        return;
    }
    // Set before accept(), so anything that calls back in while the modal closes finds it
    // finished. Deletion on close is deferred to the event loop, so the members can still be read
    // below.
    finished_ = true;
    accept();
    const AdhocJobParameterNotifier& notifier = *collaborators_.notifier;
    const std::optional<AdhocJobCreationMethod> method = notifier.creationMethod();
    // Guards the dereferences that follow; with one of these missing the modal has closed and no
    // job is created.
    if (!method || !notifier.adhocJobParams() || !notifier.selectedFormDefinition()) {
        return;
    }
    const AdhocJobParams& params = *notifier.adhocJobParams();
    // The property is selected only when the job was started from its details, a selector was
    // found and the params name an entity.
    if (*method == AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON
        && collaborators_.properties && params.entityId) {
        runDetached(collaborators_.properties->selectPropertyById(*params.entityId));
    }
    if (collaborators_.creation) {
        runDetached(collaborators_.creation->createAdhocJob(
            *notifier.selectedFormDefinition(), AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON,
            params));
    }
}

void CreateAdhocJobModal::giveWayToPinLocation() {
    if (finished_) {
        return;
    }
    // A modal left open would take every tap meant for the pin screen. What was chosen stays in
    // the notifier, and the map screen opens the modal again when the pin screen hands back.
    finished_ = true;
    reject();
    // Called after reject(), so the modal is closed before the route changes. The function is
    // still there to call, as the modal's deletion waits for the event loop.
    collaborators_.pinLocation();
}

void CreateAdhocJobModal::cancel() {
    // The focused field gives up the focus while the modal is still open.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    finished_ = true;
    reject();
}

}  // namespace tarnwell
