#pragma once

#include <functional>
#include <vector>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/form_widgets/registry_form_field.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/reusable_widgets/type_ahead_field.h"

class QFrame;
class QLabel;

namespace quillmere {

class OptionSearchChip;
class TextController;

// The search mode of a multiple choice with many options: a type-ahead search field with the
// check's error text under it and, while something is chosen, the chosen options as chips in
// a wrapping row; all on the shade of the enclosing layout group. The question gives it its
// inputs again on every build.
class OptionSearchPanel final : public RegistryFormField<OptionSelectionSet> {
public:
    struct Chip {
        QString value;
        QString text;
    };

    struct Inputs {
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        bool readOnly = false;
        std::optional<OptionSelectionSet> value;
        // Of the chosen options that have an enabled option, in the order chosen.
        std::vector<Chip> chips;
        std::shared_ptr<TextController> controller;
        TypeAheadField::Suggestions suggestions;
        std::function<void(const TypeAheadSuggestion&)> onPicked;
        std::function<void(const QString& value)> onRemoved;
        ValueCheck validator;
    };

    OptionSearchPanel(RegistryField field, FormContainer* container, QWidget* parent);

    void configure(Inputs inputs, const ElementContext& context);

    TypeAheadField* searchField() const { return search_; }
    QLabel* errorLine() const { return error_; }
    QWidget* chipRow() const { return chipRow_; }
    std::vector<OptionSearchChip*> chips() const;

private:
    void styleSearchBox(const ElementContext& context);
    void showErrorText();
    void showChips(const ElementContext& context);

    QWidget* panel_;
    QFrame* searchBox_;
    TypeAheadField* search_;
    QLabel* searchIcon_;
    QLabel* error_;
    QWidget* chipRow_;
    std::optional<ElementContext> context_;
    Inputs inputs_;
    std::vector<Chip> shownChips_;
    bool shownReadOnly_ = false;
};

}  // namespace quillmere
