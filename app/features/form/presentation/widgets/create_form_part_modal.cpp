/*
 * Shows the forms that can be added to a job as rows, keeps one of them chosen and offers "Add"
 * for it. The constructor builds the rows and an inactive "Add"; a click on a row reaches select,
 * which stores the definition, restyles the rows and puts a CreateFormPartButton in place, or
 * updates the one already there. That button does the creating and accepts the dialog.
 * definitions_ and rows_ run in parallel, one row per definition at the same index. Row heights
 * depend on the dialog's width, so they are set when it is shown.
 */
#include "create_form_part_modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/dialogs/modal_button_style.h"
#include "core/presentation/widgets/dialogs/modal_dialog_width.h"
#include "create_form_part_button.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "inactive_add_new_form_button.h"

namespace tarnwell {

namespace {

constexpr int kPadding = 24;
constexpr int kMinimumRowHeight = 48;
// The list scrolls beyond this share of the screen's height.
constexpr double kListHeightShare = 0.5;
const QColor kSelectedRow(0xEE, 0xEE, 0xEE);

// name() gives the chosen row's colour as "#eeeeee", a form style sheets accept.
QString rowStyle(bool selected) {
    return QStringLiteral("QPushButton { background-color: %1; border: none; text-align: left; }")
        .arg(selected ? kSelectedRow.name() : QStringLiteral("white"));
}

}  // namespace

CreateFormPartModal::CreateFormPartModal(std::shared_ptr<IFormPartCreator> formActions,
                                         std::vector<AdhocFormModel> definitions,
                                         std::int64_t jobId, std::int64_t formId, QWidget* parent)
    : QDialog(parent),
      formActions_(std::move(formActions)),
      definitions_(std::move(definitions)),
      jobId_(jobId),
      formId_(formId) {
    // The pointer present() returns dangles once the closed dialog is deleted, so a caller that
    // keeps it needs a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setObjectName(QStringLiteral("CreateFormPartModal"));
    setWindowTitle(QStringLiteral("New Part"));
    // The selector names this dialog, so the white background does not spread to its child
    // widgets.
    setStyleSheet(QStringLiteral("QDialog#CreateFormPartModal { background-color: white; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    auto* title = new QLabel(QStringLiteral("New Part"), this);
    title->setObjectName(QStringLiteral("createFormPartTitle"));
    applyTextStyle(title, FigmaTextTheme::HeadlineS());
    layout->addWidget(title);
    layout->addWidget(buildList());

    // Kept as a member because showAddButton later swaps the second button inside it.
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(16);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    ModalButtonStyle::outlined(cancelButton);
    connect(cancelButton, &QPushButton::clicked, this, &CreateFormPartModal::cancel);
    buttons_->addWidget(cancelButton, 1);
    inactiveButton_ = new InactiveAddNewFormButton(this);
    buttons_->addWidget(inactiveButton_, 1);
    layout->addLayout(buttons_);
}

CreateFormPartModal* CreateFormPartModal::present(QWidget* context,
                                                  std::vector<AdhocFormModel> definitions,
                                                  std::int64_t jobId, std::int64_t formId) {
    auto* dialog = new CreateFormPartModal(FormActionCubit::of(context), std::move(definitions),
                                           jobId, formId, context->window());
    // open() returns at once, unlike exec(), so the caller gets the dialog while it is still
    // showing.
    dialog->open();
    return dialog;
}

int CreateFormPartModal::widthFor(QSizeF screen) {
    return modalDialogWidth(screen);
}

// Runs at each showing and measures the host's screen anew. Without a parent there is nothing to
// measure, and the sizes stay as the layout makes them.
void CreateFormPartModal::showEvent(QShowEvent* event) {
    if (QWidget* host = parentWidget()) {
        const QSizeF screen = DeviceManager::logicalSizeOf(host);
        const int width = widthFor(screen);
        setFixedWidth(width);
        // A dialog 400 wide leaves 400 - 2 * 24 = 352 for a row, and a screen 800 high allows the
        // list 400.
        fitRows(width - 2 * kPadding, qRound(screen.height() * kListHeightShare));
    }
    QDialog::showEvent(event);
}

void CreateFormPartModal::fitRows(int rowWidth, int maximumListHeight) {
    // A button does not grow with its wrapped label by itself.
    int total = 0;
    for (QPushButton* row : rows_) {
        // The height includes the row layout's own margins. A name that needs 36 still gets 48; a
        // wrapped one that needs 70 gets 70.
        const int height =
            std::max(kMinimumRowHeight, row->layout()->totalHeightForWidth(rowWidth));
        row->setFixedHeight(height);
        total += height;
    }
    // Rows of 48, 48 and 70 make a list 166 high. Ten rows of 48 come to 480, so with a maximum of
    // 400 the list stops there and scrolls. No rows give a height of 0.
    list_->setFixedHeight(std::min(total, maximumListHeight));
    adjustSize();
}

QWidget* CreateFormPartModal::buildList() {
    auto* area = new QScrollArea(this);
    list_ = area;
    area->setObjectName(QStringLiteral("createFormPartList"));
    area->setFrameShape(QFrame::NoFrame);
    // Makes the column follow the viewport's width, so long names wrap; with the horizontal bar
    // off, anything wider could not be scrolled to.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(area);
    column->setObjectName(QStringLiteral("createFormPartColumn"));
    column->setStyleSheet(QStringLiteral("#createFormPartColumn { background-color: white; }"));
    auto* layout = new QVBoxLayout(column);
    // fitRows adds up the row heights alone, so margins or spacing here would make the list too
    // short for its rows.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const AdhocFormModel& definition : definitions_) {
        QPushButton* row = buildRow(definition);
        // Must keep the order of definitions_, since refreshRows uses one index for both.
        rows_.push_back(row);
        layout->addWidget(row);
    }
    layout->addStretch(1);
    area->setWidget(column);
    return area;
}

QPushButton* CreateFormPartModal::buildRow(const AdhocFormModel& definition) {
    // Has no parent yet; it gets one, and with it an owner, when buildList adds it to the column's
    // layout.
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("formPartRow_%1").arg(definition.id));
    // Push buttons in a QDialog are auto-default, which would let Enter press a row.
    row->setAutoDefault(false);
    row->setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);
    auto* mark = new QRadioButton(row);
    mark->setObjectName(QStringLiteral("formPartMark"));
    // Clicks on the mark, and on the name below, fall through to the row. Otherwise the radio
    // button would toggle by itself while selected_ stayed as it was.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setFocusPolicy(Qt::NoFocus);
    // Each mark sits alone in its row; the dialog moves the selection itself.
    mark->setAutoExclusive(false);
    auto* name = new QLabel(definition.name, row);
    name->setStyleSheet(QStringLiteral("background: transparent;"));
    name->setWordWrap(true);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(name, FigmaTextTheme::BodyRegularL());
    layout->addWidget(mark);
    layout->addWidget(name, 1);
    row->setStyleSheet(rowStyle(false));
    // The definition is captured by value, so the click does not depend on the reference passed in
    // here.
    connect(row, &QPushButton::clicked, this, [this, definition] { select(definition); });
    return row;
}

// A click on the row already chosen changes nothing, so a choice can be moved but not cleared.
void CreateFormPartModal::select(const AdhocFormModel& definition) {
    if (selected_ && selected_->id == definition.id) {
        return;
    }
    selected_ = definition;
    refreshRows();
    showAddButton();
}

void CreateFormPartModal::refreshRows() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        // The match is by id, so rows with the same id would be marked together.
        const bool isSelected = selected_ && definitions_[index].id == selected_->id;
        rows_[index]->setStyleSheet(rowStyle(isSelected));
        // buildRow puts one radio button into each row, so the search finds it.
        rows_[index]->findChild<QRadioButton*>()->setChecked(isSelected);
    }
}

// Dereferences selected_, so it may run only after select has set it. The first choice swaps the
// buttons; later ones only pass on the new definition.
void CreateFormPartModal::showAddButton() {
    if (createButton_) {
        createButton_->setDefinition(*selected_);
        return;
    }
    createButton_ = new CreateFormPartButton(formActions_, *selected_, jobId_, formId_, this);
    // replaceWidget hands back the old layout item, which the caller then owns. Deleting it does
    // not delete the inactive button, which goes separately below.
    delete buttons_->replaceWidget(inactiveButton_, createButton_);
    // Not the sender of the tap, so it can go at once.
    delete inactiveButton_;
    inactiveButton_ = nullptr;
}

void CreateFormPartModal::cancel() {
    // Null when no widget in the dialog has taken the focus.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    reject();
}

}  // namespace tarnwell
