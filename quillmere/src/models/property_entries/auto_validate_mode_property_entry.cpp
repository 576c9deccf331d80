/*
 * Finds the validation mode from two settings of the args, where a non-null "autovalidate" flag
 * wins over "autovalidateMode". Both static methods also serve the overrides in the class, so
 * reading from a map and reading a single value share one decoding.
 */
#include "quillmere/src/models/property_entries/auto_validate_mode_property_entry.h"

#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

std::optional<AutovalidateMode> AutoValidateModePropertyEntry::getAutoValidateMode(
    const ValueMap& args) {
    if (const Value* flag = args.find(QStringLiteral("autovalidate")); flag && !flag->isNull()) {
        // BooleanPropertyEntry gives a bool for every non-null value, so value() cannot throw
        // here.
        const bool always =
            BooleanPropertyEntry(QStringLiteral("autovalidate")).valueOrDefault(*flag).value();
        return always ? AutovalidateMode::always : AutovalidateMode::disabled;
    }
    const Value* mode = args.find(QStringLiteral("autovalidateMode"));
    return mode ? decodeAutoValidateMode(*mode) : std::nullopt;
}

std::optional<AutovalidateMode> AutoValidateModePropertyEntry::decodeAutoValidateMode(
    const Value& value) {
    if (std::optional<AutovalidateMode> held = PropertyValueReader<AutovalidateMode>::read(value)) {
        return held;
    }
    const QString* text = value.asText();
    if (!text) {
        return std::nullopt;
    }
    constexpr std::string_view type = EnumNames<AutovalidateMode>::type;
    const QString qualifier =
        QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) + QLatin1Char('.');
    QStringView name(*text);
    // The prefix is optional: "AutovalidateMode.always" loses its first 17 characters and leaves
    // "always", while a plain "always" is looked up unchanged.
    if (name.startsWith(qualifier)) {
        name = name.mid(qualifier.size());
    }
    return enumFromName<AutovalidateMode>(name);
}

}  // namespace quillmere
