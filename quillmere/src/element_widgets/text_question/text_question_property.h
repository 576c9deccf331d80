#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"

namespace quillmere {

// "text_question": free text of one or more lines.
class TextQuestionProperty final : public InputQuestionProperty {
public:
    using OnChanged = std::function<void(const QString&)>;

    TextQuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<qint64>& minLength() const { return minLength_; }
    const std::optional<qint64>& maxLength() const { return maxLength_; }
    const std::optional<qint64>& rows() const { return rows_; }
    const std::optional<OnChanged>& onChanged() const { return onChanged_; }
    const std::optional<QString>& regexPattern() const { return regexPattern_; }
    const std::optional<QString>& regexMessage() const { return regexMessage_; }

    // The limit the field enforces: none for a maxLength of 0 or below.
    std::optional<int> enforcedMaxLength() const;
    // The most lines shown: 0 grows without limit; below 0 counts as one.
    int shownRows() const;

private:
    std::optional<qint64> minLength_;
    std::optional<qint64> maxLength_;
    std::optional<qint64> rows_;
    std::optional<OnChanged> onChanged_;
    std::optional<QString> regexPattern_;
    std::optional<QString> regexMessage_;
};

}  // namespace quillmere
