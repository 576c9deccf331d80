/*
 * Stacks a search field, an error line and a wrapping row of chips in one panel that serves as the
 * form field's content. Each configure stores the inputs, passes them to the search field and then
 * refreshes the shade, the error text and the chips. Picks and removals only go out through the
 * callbacks in the inputs; the chips change when a later configure brings a different list.
 */
#include "quillmere/src/element_widgets/option_question/option_search_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/field_error_line.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/element_widgets/option_question/option_search_chip.h"
#include "quillmere/src/reusable_widgets/flow_layout.h"
#include "quillmere/src/reusable_widgets/search_field_look.h"

namespace quillmere {

namespace {

constexpr int kChipGap = 8;

}  // namespace

// Members are initialised in the order the header declares them. searchBox_ takes panel_ as parent
// and search_ takes searchBox_, so these declarations must keep their order.
OptionSearchPanel::OptionSearchPanel(RegistryField field, FormContainer* container, QWidget* parent)
    : RegistryFormField(std::move(field), container, parent),
      panel_(new QWidget()),
      searchBox_(new QFrame(panel_)),
      search_(new TypeAheadField(searchBox_)),
      searchIcon_(new QLabel()),
      error_(new QLabel(panel_)),
      chipRow_(new QWidget(panel_)) {
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    searchBox_->setObjectName(QStringLiteral("optionSearchBox"));
    auto* boxRow = new QHBoxLayout(searchBox_);
    boxRow->setContentsMargins(12, 4, 8, 4);
    boxRow->addWidget(search_);
    SearchFieldLook::prepare(*search_, searchIcon_);
    column->addWidget(searchBox_);
    FieldErrorLine::prepare(*error_);
    column->addWidget(error_);
    auto* chipLayout = new FlowLayout(kChipGap, kChipGap, chipRow_);
    // The gap above the chips belongs to the row, so it disappears when the row is hidden.
    chipLayout->setContentsMargins(0, kChipGap, 0, 0);
    column->addWidget(chipRow_);
    chipRow_->hide();
    panel_->setAutoFillBackground(true);
    setContent(panel_);
    connect(search_, &TypeAheadField::suggestionSelected, this,
            [this](const TypeAheadSuggestion& picked) {
                // The callback is looked up at the time of the pick, so this one connection serves
                // the inputs of every later configure.
                if (inputs_.onPicked) {
                    inputs_.onPicked(picked);
                }
            });
    connect(this, &FormFieldWidget::errorTextChanged, this, [this] { showErrorText(); });
}

void OptionSearchPanel::configure(Inputs inputs, const ElementContext& context) {
    // Has to come before the move below, which leaves inputs without its contents.
    setFieldInputs(inputs.value, inputs.validator, !inputs.readOnly, inputs.autovalidateMode);
    inputs_ = std::move(inputs);
    context_ = context;
    search_->setController(inputs_.controller);
    search_->setSuggestions(inputs_.suggestions);
    search_->setReadOnly(inputs_.readOnly);
    QPalette shade = panel_->palette();
    shade.setColor(QPalette::Window, LayoutGroupLevel::fieldShade(context));
    panel_->setPalette(shade);
    styleSearchBox(context);
    showErrorText();
    showChips(context);
}

void OptionSearchPanel::styleSearchBox(const ElementContext& context) {
    const bool readOnly = inputs_.readOnly;
    searchBox_->setStyleSheet(
        QStringLiteral("#optionSearchBox { background: %1; border: 1px solid #CCD3E2; "
                       "border-radius: 4px; }")
            .arg(readOnly ? QStringLiteral("#FAFAFA") : QStringLiteral("white")));
    SearchFieldLook::apply(*search_, *searchIcon_, context, readOnly);
}

void OptionSearchPanel::showErrorText() {
    // The context is empty until the first configure, and an error text that changes before then
    // is not drawn; configure calls this again once the context is set.
    if (context_) {
        FieldErrorLine::show(*error_, errorText(), *context_);
    }
}

void OptionSearchPanel::showChips(const ElementContext& context) {
    // Visibility follows the value, not the chip list: if no chosen option has an enabled option,
    // the row is visible but holds no chips.
    const bool chosen = inputs_.value && !inputs_.value->isEmpty();
    chipRow_->setVisible(chosen);
    // Equal lists keep their chip widgets. Giving both ends makes std::equal compare the lengths
    // too, so going from two chips to one counts as a change, as does a new order. A change of the
    // read-only state also needs new chips, because the close button is made only in the chip's
    // constructor.
    const bool same = shownReadOnly_ == inputs_.readOnly
                      && std::equal(shownChips_.begin(), shownChips_.end(), inputs_.chips.begin(),
                                    inputs_.chips.end(), [](const Chip& shown, const Chip& next) {
                                        return shown.value == next.value && shown.text == next.text;
                                    });
    if (same) {
        return;
    }
    // chips() returns a separate list, so the loop does not walk the layout while chips are being
    // deleted.
    for (OptionSearchChip* chip : chips()) {
        delete chip;
    }
    for (const Chip& chip : inputs_.chips) {
        // The handler outlives this loop, so it captures its own copy of the value.
        const QString value = chip.value;
        chipRow_->layout()->addWidget(new OptionSearchChip(
            chip.text, inputs_.readOnly,
            [this, value] {
                if (inputs_.onRemoved) {
                    inputs_.onRemoved(value);
                }
            },
            context, chipRow_));
    }
    // Records what is on screen for the comparison in the next call.
    shownChips_ = inputs_.chips;
    shownReadOnly_ = inputs_.readOnly;
}

std::vector<OptionSearchChip*> OptionSearchPanel::chips() const {
    std::vector<OptionSearchChip*> ordered;
    // Walking the layout gives the chips in the order they were added, which is the order of the
    // inputs.
    for (int index = 0; index < chipRow_->layout()->count(); ++index) {
        if (auto* chip =
                qobject_cast<OptionSearchChip*>(chipRow_->layout()->itemAt(index)->widget())) {
            ordered.push_back(chip);
        }
    }
    return ordered;
}

}  // namespace quillmere
