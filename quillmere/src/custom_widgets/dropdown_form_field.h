/*
 * Binds a drop-down list to a registry form field, whose value decides which entry is shown.
 * configure() passes the value and validator to the base, refills the list and then selects the
 * matching entry; a user's pick goes the other way, through pick() to didChange() and the handler.
 * decorate() rebuilds the frame from the configured decoration and the current error text, both on
 * configure() and when the error changes. inputs_ and context_ hold what the last configure()
 * brought, and the later steps read them.
 */
#pragma once

#include <QAbstractItemView>
#include <functional>
#include <vector>

#include "quillmere/src/custom_widgets/dropdown_combo_box.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/form_widgets/registry_form_field.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

// A form field of any value type shown as a drop-down list in an input decorator. Disabled
// entries are shown but cannot be picked; a disabled field shows the disabled icon, is filled
// with the theme's shadow colour and takes no picks. Picking an entry takes the focus, is the
// field's change (it validates when automatic), then the change handler's.
template <typename T>
class DropdownFormField final : public RegistryFormField<T> {
public:
    using ValueCheck = typename RegistryFormField<T>::ValueCheck;

    // An entry without a value stands for no answer.
    struct Entry {
        std::optional<T> value;
        QString label;
        bool enabled = true;
    };

    struct Inputs {
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        std::optional<InputDecoration> decoration;
        bool enabled = true;
        std::optional<T> value;
        std::vector<Entry> entries;
        std::function<void(const std::optional<T>&)> onChanged;
        ValueCheck validator;
    };

    DropdownFormField(RegistryField field, FormContainer* container, QWidget* parent)
        : RegistryFormField<T>(std::move(field), container, parent),
          decorator_(new InputDecorator()),
          combo_(new DropdownComboBox()) {
        decorator_->setInput(combo_);
        this->setContent(decorator_);
        // QComboBox emits activated for the user's choice, not when code sets the index, so
        // showValue() does not lead back into pick().
        QObject::connect(combo_, &QComboBox::activated, this, [this](int index) { pick(index); });
        QObject::connect(this, &FormFieldWidget::errorTextChanged, this, [this] { decorate(); });
    }

    DropdownComboBox* comboBox() const { return combo_; }
    InputDecorator* decorator() const { return decorator_; }

    // Every build of the question.
    void configure(Inputs inputs, const ElementContext& context) {
        // The base takes its inputs first, because the move below empties the parameter.
        this->setFieldInputs(inputs.value, inputs.validator, inputs.enabled,
                             inputs.autovalidateMode);
        inputs_ = std::move(inputs);
        context_ = context;
        const TextStyle style = TextStyleManager::getTextStyle(
            context, FormEngineTextTheme::BodyRegularL(), FormEngineTextTheme::BodyRegularXXL(),
            QColor(0x0A, 0x18, 0x39));
        combo_->setTextLook(style.toFont(combo_->font()), *style.color);
        combo_->setIcons(IconManager::getDropdownEnabledIcon(context),
                         IconManager::getDropdownDisabledIcon(context),
                         IconManager::getFormFieldIconSize(context));
        QList<QPair<QString, bool>> shown;
        for (const Entry& entry : inputs_.entries) {
            shown.append({entry.label, entry.enabled});
        }
        combo_->setEntries(shown);
        combo_->setEnabled(inputs_.enabled);
        // Has to follow setEntries(), which may have reset the index while refilling the list.
        showValue();
        decorate();
    }

private:
    void showValue() {
        const std::optional<T>& current = this->value();
        // Stays -1 when no entry matches, and the combo box then draws its placeholder.
        int index = -1;
        for (size_t at = 0; at < inputs_.entries.size(); ++at) {
            // Two empty optionals compare equal, so an unanswered field selects the entry without
            // a value if there is one. With the entries none, "a", "b" and the value "b", the
            // index is 2. Among duplicates the first wins.
            if (inputs_.entries[at].value == current) {
                index = static_cast<int>(at);
                break;
            }
        }
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index);
    }

    void pick(int index) {
        // The combo box has already moved to the chosen index by now, so a refused pick must put
        // the field's own value back on show.
        if (!inputs_.enabled || index < 0 || index >= static_cast<int>(inputs_.entries.size())
            || !inputs_.entries[index].enabled) {
            showValue();
            return;
        }
        this->setFocus(Qt::MouseFocusReason);
        // A copy rather than a reference, so it stays valid if didChange() leads to a configure()
        // that replaces the entries.
        const std::optional<T> picked = inputs_.entries[index].value;
        // The field takes the value before the handler runs, so a handler that reads the field
        // finds the new answer.
        this->didChange(picked);
        if (inputs_.onChanged) {
            inputs_.onChanged(picked);
        }
    }

    void decorate() {
        // An error change can come before the first configure(), when there is no theme to draw
        // with; configure() decorates once it has stored the context.
        if (!context_) {
            return;
        }
        const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(*context_);
        InputDecoration shown = inputs_.decoration.value_or(InputDecoration());
        // The field's own error, padding and fill replace whatever the configured decoration holds
        // for them; its other members pass through.
        shown.errorText = this->errorText();
        shown.contentPadding = tabletPortrait ? QMargins(16, 12, 16, 12) : QMargins(12, 8, 12, 8);
        shown.filled = true;
        const QColor shadow = context_->theme().colorScheme.shadow;
        // A theme without a valid shadow colour falls back to black.
        shown.fillColor = inputs_.enabled ? QColor(Qt::transparent)
                                          : (shadow.isValid() ? shadow : QColor(Qt::black));
        // The list covers the decorator's input area, so the hint is drawn by the combo box itself
        // while its index is -1.
        combo_->setPlaceholderText(shown.hintText.value_or(QString()));
        decorator_->setDecoration(shown, context_->theme());
    }

    InputDecorator* decorator_;
    DropdownComboBox* combo_;
    Inputs inputs_;
    std::optional<ElementContext> context_;
};

}  // namespace quillmere
