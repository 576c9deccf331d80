/*
 * Offers the instances in an editable menu and registers the chosen one for the signed-in user.
 * The selection and the running flag live in the choice object, not in this widget, so a variant
 * built later picks both up from there. A click on the button builds the parameters, sets the flag
 * and starts a detached task, which clears the flag when it ends.
 */
#include "tenant_option_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/figma/drop_down_arrow_style.h"
#include "features/erp_instance/presentation/erp_instance_list_texts.h"
#include "features/erp_instance/presentation/registration_params_builder.h"

namespace tarnwell {

TenantOptionList::TenantOptionList(std::vector<ErpInstance> list, int width,
                                   ErpInstancePickerSources sources, QWidget* parent)
    : QWidget(parent),
      list_(std::move(list)),
      sources_(std::move(sources)),
      choice_(sources_.choice ? sources_.choice : std::make_shared<ErpInstanceChoice>()),
      menu_(new QComboBox(this)),
      next_(new QPushButton(ErpInstanceListTexts::kNext, this)) {
    setObjectName(QStringLiteral("tenantOptionList"));
    menu_->setObjectName(QStringLiteral("erpInstanceMenu"));
    menu_->setEditable(true);
    // Otherwise Return would add the typed text as an entry, and the menu's indexes would no
    // longer match those of the list.
    menu_->setInsertPolicy(QComboBox::NoInsert);
    // Typing highlights an entry; it never filters the list or completes the text.
    menu_->setCompleter(nullptr);
    // The given width, but never wider than the column: a fixed width was cut off, arrow and
    // all, where the column is narrower.
    menu_->setMinimumWidth(120);
    // The maximum must not fall below the minimum: a width of 310 allows 120 to 310, and one of 90
    // still gives 120.
    menu_->setMaximumWidth(qMax(width, 120));
    menu_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    menu_->setStyleSheet(dropDownArrowStyle());
    for (const ErpInstance& instance : list_) {
        menu_->addItem(labelOf(instance));
    }
    // The shared choice can hold an index beyond this list: 4 with 3 entries falls back to 0.
    if (choice_->state().chosen >= list_.size()) {
        choice_->choose(0);
    }
    menu_->setCurrentIndex(static_cast<int>(choice_->state().chosen));
    // This signal reports the user's own choices, not the setCurrentIndex() above, so restoring
    // the selection does not write it back.
    connect(menu_, &QComboBox::activated, this,
            [this](int index) { choice_->choose(static_cast<std::size_t>(index)); });
    connect(menu_->lineEdit(), &QLineEdit::textEdited, this, &TenantOptionList::highlight);

    next_->setObjectName(QStringLiteral("erpInstanceNextButton"));
    next_->setProperty("buttonRole", QStringLiteral("elevated"));
    next_->setCursor(Qt::PointingHandCursor);
    connect(next_, &QPushButton::clicked, this, &TenantOptionList::registerChosen);
    // Needed besides the connection below, for a widget built while a registration is already
    // running.
    next_->setEnabled(!choice_->state().registering);
    connect(choice_.get(), &StateHolderBase::stateChanged, this,
            [this] { next_->setEnabled(!choice_->state().registering); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menu_);
    layout->addSpacing(12);
    layout->addWidget(next_, 0, Qt::AlignLeft);
}

// Tenant "North" and name "Test" give "North-Test"; without a tenant the dash stays, as "-Test".
QString TenantOptionList::labelOf(const ErpInstance& instance) {
    return instance.tenantName().value_or(QString()) + QLatin1Char('-') + instance.name();
}

// Ignores case and takes the earliest match: "test" in "North-Live", "North-Test" gives 1. Empty
// text is contained in every label and gives 0.
std::optional<int> TenantOptionList::firstContaining(const std::vector<ErpInstance>& list,
                                                     const QString& text) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (labelOf(list[index]).contains(text, Qt::CaseInsensitive)) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

void TenantOptionList::highlight(const QString& typed) {
    const std::optional<int> found = firstContaining(list_, typed);
    if (!found) {
        return;
    }
    // Moves only the mark in the popup; the choice stays as it was until an entry is activated.
    QAbstractItemView* view = menu_->view();
    view->setCurrentIndex(menu_->model()->index(*found, 0));
    view->scrollTo(view->currentIndex());
}

void TenantOptionList::registerChosen() {
    std::optional<RegistrationApiParams> params;
    if (sources_.signIn) {
        params = registrationParamsFor(chosen(), sources_.signIn->state());
    }
    if (!params || !sources_.registration) {
        qWarning() << "No signed-in user or registration to register the instance with";
        return;
    }
    // Set only after the checks, because the task started below is what clears it; an earlier
    // return would leave the button disabled.
    choice_->setRegistering(true);
    ErpInstancePickerSources sources = sources_;
    // The choice in the sources may be empty, while choice_ is always set. The task's own copy
    // keeps the choice alive even if a rotation removes this widget.
    sources.choice = choice_;
    runDetached(this, runRegistration(std::move(sources), std::move(*params)));
}

QCoro::Task<void> TenantOptionList::runRegistration(ErpInstancePickerSources sources,
                                                    RegistrationApiParams params) {
    // Whatever the outcome, "Next" is back for another try once the registration has ended.
    struct Reenable {
        std::shared_ptr<ErpInstanceChoice> choice;
        // A destructor also runs when registerUser() throws, so the flag is cleared then too.
        ~Reenable() { choice->setRegistering(false); }
    } reenable{sources.choice};
    co_await sources.registration->registerUser(std::move(params));
}

}  // namespace tarnwell
