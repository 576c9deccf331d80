#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/text_input_type.h"

namespace quillmere {

// "number_question": a number typed as text and stored as a whole or decimal number.
class NumberQuestionProperty final : public InputQuestionProperty {
public:
    using OnChanged = std::function<void(const QString&)>;

    NumberQuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<double>& minAmount() const { return minAmount_; }
    const std::optional<double>& maxAmount() const { return maxAmount_; }
    const std::optional<qint64>& decimalPlaces() const { return decimalPlaces_; }
    const std::optional<OnChanged>& onChanged() const { return onChanged_; }
    const std::optional<QString>& regexPattern() const { return regexPattern_; }
    const std::optional<QString>& regexMessage() const { return regexMessage_; }
    const std::optional<QString>& format() const { return format_; }
    const std::optional<TextInputType>& keyboardType() const { return keyboardType_; }

    // Compared by text form, so the number 5 and the text 5 match.
    bool isDefaultValue(const Value& value) const override;
    bool isCalculatedValue(const Value& value) const override;

    // Twelve optional digits, then for decimalPlaces of 1 or more a point, decimalPlaces - 1
    // zeros and one optional digit.
    static QString defaultPattern(std::optional<qint64> decimalPlaces);
    // The format when it is set and not empty, else the default pattern.
    QString numberPattern() const;

private:
    std::optional<double> minAmount_;
    std::optional<double> maxAmount_;
    std::optional<qint64> decimalPlaces_;
    std::optional<OnChanged> onChanged_;
    std::optional<QString> regexPattern_;
    std::optional<QString> regexMessage_;
    std::optional<QString> format_;
    std::optional<TextInputType> keyboardType_;
};

}  // namespace quillmere
