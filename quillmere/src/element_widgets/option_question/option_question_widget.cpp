/*
 * Shows a single-choice question as a drop-down list or as an option field, and turns what the
 * user picks into the stored selection. A build keeps the current control when it already has the
 * right type and configures it again with the present value and options. Changes come back through
 * the handlers, which all end in applyInternalChange.
 */
#include "quillmere/src/element_widgets/option_question/option_question_widget.h"

#include "quillmere/src/custom_widgets/option_matching.h"
#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

std::optional<OptionSelection> OptionQuestionWidget::convertToSelection(const Value& value) {
    if (const auto* selection = value.as<OptionSelection>()) {
        return *selection;
    }
    if (const QString* text = value.asText()) {
        // Splitting yields at least one piece, so constFirst has something to return: "red,blue"
        // gives "red", and an empty text gives a selection with an empty value, not none.
        const QString first = text->split(QLatin1Char(',')).constFirst();
        return OptionSelection(first, first);
    }
    return std::nullopt;
}

std::optional<OptionSelection> OptionQuestionWidget::fromPresetValue(const Value& value) const {
    return convertToSelection(value);
}

QWidget* OptionQuestionWidget::buildInputQuestion(QWidget* current,
                                                  RegistryFormField<OptionSelection>*) {
    if (optionModel().displayType() == OptionDisplayType::dropdownlist) {
        return buildDropdown(current);
    }
    return buildOptionField(current);
}

QWidget* OptionQuestionWidget::buildDropdown(QWidget* current) {
    auto* field = dynamic_cast<DropdownFormField<QString>*>(current);
    // The cast gives null for no control and for one of another type. The signal is connected only
    // for a new field, since connecting on every build would add up refresh requests.
    if (!field) {
        field = new DropdownFormField<QString>(registryField(), context().formContainer(), this);
        connect(field, &FormFieldWidget::errorTextChanged, this, [this] { requestRefresh(); });
    }
    const OptionQuestionProperty& model = optionModel();
    // The padding is set on a copy, so decoration_ keeps its own.
    std::optional<InputDecoration> decoration = decoration_;
    if (decoration) {
        decoration->contentPadding = DisplayDeviceManager::isTabletPortrait(context())
                                         ? QMargins(16, 12, 16, 12)
                                         : QMargins(12, 8, 12, 8);
    }
    std::vector<DropdownFormField<QString>::Entry> entries;
    for (const OptionItem& option : model.options()) {
        // Hidden options are left out of the list, while disabled ones stay in it with their flag.
        if (option.visible()) {
            entries.push_back({option.value(), option.text(), option.enabled()});
        }
    }
    std::optional<QString> shown;
    if (value_) {
        shown = value_->value();
    }
    field->configure(
        {.autovalidateMode = autovalidateMode(),
         .decoration = decoration,
         .enabled = !widgetIsReadonly(),
         .value = shown,
         .entries = std::move(entries),
         .onChanged =
             [this](const std::optional<QString>& picked) { onDropdownChangedHandler(picked); },
         .validator = dropDownValidatorFunction()},
        context());
    // The present suffix is handed over as a tool button, or as null when there is none or it is
    // another kind of widget.
    field->decorator()->setSuffix(
        buildClearFieldIcon(qobject_cast<QToolButton*>(field->decorator()->suffix())));
    return field;
}

QWidget* OptionQuestionWidget::buildOptionField(QWidget* current) {
    // The base template calls this only for a field it has just made. The handlers capture nothing
    // but this, so they need no renewal when a field is reused.
    const std::function<void(SingleSelectOptionFormField&)> setHandlers =
        [this](SingleSelectOptionFormField& field) {
            field.setHandlers(
                [this](const std::optional<OptionSelection>& selection) {
                    onChangedHandler(selection);
                },
                [this] { onInvalidatedHandler(); });
        };
    return buildOptionField<SingleSelectOptionFormField>(current, setHandlers,
                                                         generateValidatorFunction());
}

DropdownFormField<QString>::ValueCheck OptionQuestionWidget::dropDownValidatorFunction() {
    if (!questionModel().validators()) {
        return {};
    }
    // No choice is checked as an empty text.
    return [this](const std::optional<QString>& value) {
        return validatorFunction(value.value_or(QString()));
    };
}

void OptionQuestionWidget::onChangedHandler(const std::optional<OptionSelection>& selection) {
    applyInternalChange(selection);
}

void OptionQuestionWidget::onDropdownChangedHandler(const std::optional<QString>& value) {
    if (!value) {
        applyInternalChange(std::nullopt);
        return;
    }
    const OptionQuestionProperty& model = optionModel();
    // The drop-down list reports only a value, so the text is looked up here: picking "b" for an
    // option with text "Blue" stores both. A value without an option is kept with an empty text.
    const OptionItem* option = OptionMatching::firstWithValue(model.options(), *value);
    applyInternalChange(OptionSelection(*value, option ? option->text() : QString(),
                                        model.caption().value_or(QString())));
}

void OptionQuestionWidget::onInvalidatedHandler() {
    // The user-driven handlers leave the second argument at its default; only this one passes
    // false.
    applyInternalChange(std::nullopt, false);
}

SingleSelectOptionFormField* OptionQuestionWidget::optionField() const {
    return dynamic_cast<SingleSelectOptionFormField*>(shownContent());
}

DropdownFormField<QString>* OptionQuestionWidget::dropdownField() const {
    return dynamic_cast<DropdownFormField<QString>*>(shownContent());
}

}  // namespace quillmere
