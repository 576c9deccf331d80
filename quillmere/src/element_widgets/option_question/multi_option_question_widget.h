#pragma once

#include "quillmere/src/custom_widgets/multi_select_option_form_field.h"
#include "quillmere/src/element_widgets/option_question/option_question_state.h"
#include "quillmere/src/element_widgets/option_question/option_search_panel.h"

namespace quillmere {

// "option_question" with several choices: filter chips or check-box rows and, from seven
// options on, a search field with the chosen options as removable chips below it. Every
// change is a new set through applyInternalChange; the set held here is never changed in
// place. Chips and rows store the label text as caption, the search field the definition's
// caption (possibly none).
class MultiOptionQuestionWidget final : public OptionQuestionState<OptionSelectionSet> {
    Q_OBJECT

public:
    static constexpr int kSearchModeOptions = 7;

    MultiOptionQuestionWidget(std::shared_ptr<DynamicWidgetBuilder> builder,
                              std::shared_ptr<ElementData> data, RepeaterAncestry parents,
                              QString key, ElementContext context);

    // None stays none and a set as it is; one selection becomes a set of it; each
    // comma-separated piece of a text is both value and text of one; any other value gives
    // none.
    static std::optional<OptionSelectionSet> convertToSelection(const Value& value);

    // The control shown now: one of the two is null.
    MultiSelectOptionFormField* optionField() const;
    OptionSearchPanel* searchPanel() const;

    // Always flags the answer as changed; writes a copy of the set.
    void applyInternalChange(const std::optional<OptionSelectionSet>& set,
                             bool callSetState = true);
    // The empty set "[]" counts as no answer.
    std::optional<QString> validatorFunction(const QString& text);
    void onChangedHandler(const OptionSelectionSet& set);
    void onInvalidatedHandler(const OptionSelectionSet& set);
    // The enabled options, visible or not, whose text contains the typed text in any case.
    TypeAheadSuggestions suggestionsFor(const QString& text);

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<OptionSelectionSet>*) override;
    std::optional<OptionSelectionSet> fromPresetValue(const Value& value) const override;

private:
    using OptionQuestionState::buildOptionField;
    QWidget* buildOptionField(QWidget* current);
    QWidget* buildSearchPanel(QWidget* current);
    void onSuggestionPicked(const TypeAheadSuggestion& suggestion);
    void removeSelection(const QString& value);
    RegistryFormField<OptionSelectionSet>::ValueCheck setValidator();

    std::shared_ptr<TextController> searchController_;
};

}  // namespace quillmere
