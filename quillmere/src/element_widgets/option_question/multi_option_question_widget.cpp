/*
 * Lets the user choose several options, either in a field with the options or, for longer lists,
 * in a search panel with suggestions and removable chips. Both views report their changes to this
 * class, and applyInternalChange() stores them in value_ and in the value register. Validation
 * goes the other way: the set is turned into text by the converter and passed to
 * validatorFunction(). Preset values of several shapes are first brought into the same set form.
 */
#include "quillmere/src/element_widgets/option_question/multi_option_question_widget.h"

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/option_matching.h"
#include "quillmere/src/custom_widgets/text_controller.h"

namespace quillmere {

// The search text's controller belongs to the question and not to the panel, so the text survives
// when a panel is replaced.
MultiOptionQuestionWidget::MultiOptionQuestionWidget(std::shared_ptr<DynamicWidgetBuilder> builder,
                                                     std::shared_ptr<ElementData> data,
                                                     RepeaterAncestry parents, QString key,
                                                     ElementContext context)
    : OptionQuestionState(std::move(builder), std::move(data), std::move(parents), std::move(key),
                          std::move(context)),
      searchController_(std::make_shared<TextController>()) {
}

// Accepts a set, a single selection or text. Text is split at commas, and each piece serves as
// both value and label: "a,b" gives the selections a and b. A value of another kind gives no set
// at all, which is different from an empty one.
std::optional<OptionSelectionSet> MultiOptionQuestionWidget::convertToSelection(
    const Value& value) {
    if (const auto* set = value.as<OptionSelectionSet>()) {
        return *set;
    }
    if (const auto* selection = value.as<OptionSelection>()) {
        return OptionSelectionSet{*selection};
    }
    if (const QString* text = value.asText()) {
        OptionSelectionSet set;
        for (const QString& piece : text->split(QLatin1Char(','))) {
            set.insert(OptionSelection(piece, piece));
        }
        return set;
    }
    return std::nullopt;
}

std::optional<OptionSelectionSet> MultiOptionQuestionWidget::fromPresetValue(
    const Value& value) const {
    return convertToSelection(value);
}

// The one place here that stores an answer given by the user. Own value and register are both
// updated before a refresh is requested, so that a rebuild sees the new set in either place. With
// callSetState false the answer is stored and no refresh is requested.
void MultiOptionQuestionWidget::applyInternalChange(const std::optional<OptionSelectionSet>& set,
                                                    bool callSetState) {
    flagValueAsChanged();
    value_ = set;
    valueRegister().setValue(value_);
    if (callSetState) {
        requestRefresh();
    }
}

// The checks get empty text in place of "[]", so a list without entries counts as no answer, for
// example for a required question.
std::optional<QString> MultiOptionQuestionWidget::validatorFunction(const QString& text) {
    return OptionQuestionState::validatorFunction(text == QLatin1String("[]") ? QString() : text);
}

void MultiOptionQuestionWidget::onChangedHandler(const OptionSelectionSet& set) {
    applyInternalChange(set);
}

// Stores the set like a change by the user, but without requesting a refresh.
void MultiOptionQuestionWidget::onInvalidatedHandler(const OptionSelectionSet& set) {
    applyInternalChange(set, false);
}

// Matches anywhere in the option's text, ignoring case: "ap" finds both "Apple" and "Grape". Empty
// text matches each enabled option. Disabled options are not offered.
TypeAheadSuggestions MultiOptionQuestionWidget::suggestionsFor(const QString& text) {
    const QString typed = text.toLower();
    TypeAheadSuggestions suggestions;
    for (const OptionItem& option : optionModel().options()) {
        if (option.enabled() && option.text().toLower().contains(typed)) {
            suggestions.append({option.text(), option.value()});
        }
    }
    return suggestions;
}

QWidget* MultiOptionQuestionWidget::buildInputQuestion(QWidget* current,
                                                       RegistryFormField<OptionSelectionSet>*) {
    // A list exactly as long as the limit already gets the search panel. The choice is made again
    // on each build, so options that change in number can switch the view; the current widget is
    // then of the wrong type for the panel.
    if (static_cast<int>(optionModel().options().size()) < kSearchModeOptions) {
        return buildOptionField(current);
    }
    return buildSearchPanel(current);
}

QWidget* MultiOptionQuestionWidget::buildOptionField(QWidget* current) {
    const std::function<void(MultiSelectOptionFormField&)> setHandlers =
        [this](MultiSelectOptionFormField& field) {
            field.setHandlers([this](const OptionSelectionSet& set) { onChangedHandler(set); },
                              [this](const OptionSelectionSet& set) { onInvalidatedHandler(set); });
        };
    // The explicit template argument selects the template of the same name, so this is not a
    // recursive call.
    return buildOptionField<MultiSelectOptionFormField>(current, setHandlers, setValidator());
}

QWidget* MultiOptionQuestionWidget::buildSearchPanel(QWidget* current) {
    auto* panel = dynamic_cast<OptionSearchPanel*>(current);
    if (!panel) {
        panel = new OptionSearchPanel(registryField(), context().formContainer(), this);
        // Connected only when the panel is made. Doing it on each build would add another
        // connection to a reused panel, and one change of the error text would then request
        // several refreshes.
        connect(panel, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
    }
    // No answer reads as the empty set here only: nothing is stored for it.
    const OptionSelectionSet chosen = value_.value_or(OptionSelectionSet());
    const OptionItems& options = optionModel().options();
    std::vector<OptionSearchPanel::Chip> chips;
    // A selection gets a chip only while its value belongs to an enabled option. One without a
    // chip is still part of the chosen set, which the panel receives as its value, so it is hidden
    // but not dropped.
    for (const OptionSelection& selection : chosen) {
        const OptionItem* option = OptionMatching::firstWithValue(options, selection.value());
        if (option && option->enabled()) {
            chips.push_back({option->value(), option->text()});
        }
    }
    // Runs for reused panels too, so that the read-only state, chips and value follow the
    // question. The callbacks capture this widget; the panel is its child when made here.
    panel->configure(
        {.autovalidateMode = autovalidateMode(),
         .readOnly = widgetIsReadonly(),
         .value = chosen,
         .chips = std::move(chips),
         .controller = searchController_,
         .suggestions = [this](const QString& text) { return suggestionsFor(text); },
         .onPicked = [this](const TypeAheadSuggestion& picked) { onSuggestionPicked(picked); },
         .onRemoved = [this](const QString& value) { removeSelection(value); },
         .validator = setValidator()},
        context());
    return panel;
}

// Checks for read-only itself, whatever the panel allows. The new selection also records the
// question's caption, or empty text without one.
void MultiOptionQuestionWidget::onSuggestionPicked(const TypeAheadSuggestion& suggestion) {
    if (widgetIsReadonly()) {
        return;
    }
    const QString value = suggestion.value.toString();
    const OptionSelectionSet chosen = value_.value_or(OptionSelectionSet());
    const OptionSelection added(value, suggestion.text,
                                optionModel().caption().value_or(QString()));
    applyInternalChange(OptionMatching::with(chosen, added));
    // The search text is emptied after the answer is stored, which leaves the field ready for the
    // next search. The panel is looked up again and may be null, hence the test.
    searchController_->clear();
    if (OptionSearchPanel* panel = searchPanel()) {
        panel->searchField()->lineEdit()->clearFocus();
    }
}

void MultiOptionQuestionWidget::removeSelection(const QString& value) {
    if (widgetIsReadonly()) {
        return;
    }
    // With no answer yet, the removal starts from an empty set.
    applyInternalChange(OptionMatching::without(value_.value_or(OptionSelectionSet()), value));
}

// An empty check means that the question has no validators. Otherwise the set is checked in the
// converter's text form, which is why validatorFunction() has to deal with "[]".
RegistryFormField<OptionSelectionSet>::ValueCheck MultiOptionQuestionWidget::setValidator() {
    if (!questionModel().validators()) {
        return {};
    }
    return [this](const std::optional<OptionSelectionSet>& set) {
        return validatorFunction(converter().valueAsString(set));
    };
}

// Null while other content is shown, such as the search panel, so callers have to test the result.
MultiSelectOptionFormField* MultiOptionQuestionWidget::optionField() const {
    return dynamic_cast<MultiSelectOptionFormField*>(shownContent());
}

// The counterpart for the search view, with the same need to test for null.
OptionSearchPanel* MultiOptionQuestionWidget::searchPanel() const {
    return dynamic_cast<OptionSearchPanel*>(shownContent());
}

}  // namespace quillmere
