/*
 * Keeps the name of the chosen demonstration form in one function-local static, which the getter
 * copies out and the setter overwrites. The choice therefore survives a rebuild of the account tab
 * but not a restart of the process.
 */
#include "form_demo_option_state.h"

namespace tarnwell {

namespace {

// Returned by reference so that setSelectedForm can assign through it; the first call starts it at
// kDefaultForm.
QString& selected() {
    static QString form = FormDemoOptionState::kDefaultForm;
    return form;
}

}  // namespace

// The count is part of the type here and in the header, so adding a name means changing both; with
// fewer names than the count, the rest would be empty strings.
const std::array<QString, 20>& FormDemoOptionState::formNames() {
    static const std::array<QString, 20> names = {
        QStringLiteral("list_selector_vertical_option_checkboxes_more_than_7"),
        QStringLiteral("lookup_questions"),
        QStringLiteral("demo_form"),
        QStringLiteral("reference_text_basic"),
        QStringLiteral("reference_text_acceptance_data"),
        QStringLiteral("location_signature_photo"),
        QStringLiteral("orvale_one"),
        QStringLiteral("list_selector_vertical_option_checkboxes"),
        QStringLiteral("list_selector_vertical_option_radio_buttons"),
        QStringLiteral("brick_selector"),
        QStringLiteral("one_section_in_a_part"),
        QStringLiteral("multiple_sections_in_multiple_parts"),
        QStringLiteral("two_parts_with_two_required_fields_in_each"),
        QStringLiteral("one_part_with_one_repeater"),
        QStringLiteral("two_part_two_section_two_repeater"),
        QStringLiteral("repeaters_include_all_field_types"),
        QStringLiteral("repeater_without_add_buttons_or_remove_buttons"),
        QStringLiteral("two_repeater_with_delete_default"),
        QStringLiteral("simple_version_two_parts_with_two_repeaters"),
        QStringLiteral("dropdown_list"),
    };
    return names;
}

QString FormDemoOptionState::selectedForm() {
    return selected();
}

void FormDemoOptionState::setSelectedForm(const QString& name) {
    // A name that is not empty is kept as given, without a check against formNames().
    selected() = name.isEmpty() ? kDefaultForm : name;
}

}  // namespace tarnwell
