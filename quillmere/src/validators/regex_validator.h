#pragma once

#include <QRegularExpression>

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// The whole value must match a regular expression. A pattern that cannot be built lets every
// value pass, so a faulty definition never blocks an answer.
class RegexValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("regex_validator");
    // A definition's pattern never runs over a longer answer, which fails instead: the time a
    // pattern takes can grow steeply with the length of its input.
    static constexpr qsizetype kMaxMatchedLength = 10000;

    RegexValidator(QString pattern, QString message);

    const QString& pattern() const { return pattern_; }
    const QString& message() const { return message_; }

    // The label is not used.
    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    bool valueFullyMatchesPattern(const QString& value) const;

    QString pattern_;
    QString message_;
    QRegularExpression expression_;
};

}  // namespace quillmere
