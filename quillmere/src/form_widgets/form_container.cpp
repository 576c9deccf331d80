/*
 * Keeps a form's fields and validates them together in the order of the widget tree, not of
 * registration. Fields are held by guarded pointers, so a deleted one turns null, is skipped and
 * is later erased. A field reports a change through fieldDidChange, which may in turn validate the
 * whole form.
 */
#include "quillmere/src/form_widgets/form_container.h"

#include <QWidget>
#include <algorithm>

#include "quillmere/src/form_widgets/form_field_widget.h"

namespace quillmere {

namespace {

// A widget's place in its window: the index among its siblings of each widget from the top.
std::vector<qsizetype> treePosition(const QWidget* widget) {
    std::vector<qsizetype> position;
    for (const QObject* node = widget; node && node->parent(); node = node->parent()) {
        position.push_back(node->parent()->children().indexOf(const_cast<QObject*>(node)));
    }
    // Collected from the widget upwards, so it is reversed to compare from the top down.
    std::ranges::reverse(position);
    return position;
}

}  // namespace

FormContainer::FormContainer(QObject* parent) : QObject(parent) {
}

void FormContainer::add(FormFieldWidget* field) {
    std::erase_if(fields_, [](const QPointer<FormFieldWidget>& held) { return held.isNull(); });
    const bool held = std::ranges::any_of(
        fields_, [field](const QPointer<FormFieldWidget>& entry) { return entry.data() == field; });
    if (!held) {
        fields_.emplace_back(field);
    }
}

void FormContainer::remove(FormFieldWidget* field) {
    std::erase_if(fields_, [field](const QPointer<FormFieldWidget>& held) {
        return held.isNull() || held.data() == field;
    });
}

std::vector<FormFieldWidget*> FormContainer::fields() const {
    std::vector<std::pair<std::vector<qsizetype>, FormFieldWidget*>> placed;
    for (const QPointer<FormFieldWidget>& field : fields_) {
        if (field) {
            placed.emplace_back(treePosition(field), field.data());
        }
    }
    // Positions compare index by index: [0, 2] comes before [0, 2, 1], and both before [1].
    std::ranges::sort(placed, {}, &std::pair<std::vector<qsizetype>, FormFieldWidget*>::first);
    std::vector<FormFieldWidget*> ordered;
    for (const auto& entry : placed) {
        ordered.push_back(entry.second);
    }
    return ordered;
}

bool FormContainer::validate() {
    bool valid = true;
    for (FormFieldWidget* field : fields()) {
        // validate() stands before && so that every field is checked; the other way round, fields
        // after the first failure would be skipped.
        valid = field->validate() && valid;
    }
    return valid;
}

void FormContainer::fieldDidChange() {
    // The callback runs first, so validation sees whatever it changed.
    if (onChanged_) {
        onChanged_();
    }
    // The change itself is the user's interaction, so both modes check now.
    if (autovalidateMode_ == AutovalidateMode::always
        || autovalidateMode_ == AutovalidateMode::onUserInteraction) {
        validate();
    }
}

}  // namespace quillmere
