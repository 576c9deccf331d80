#include "quillmere/src/validators/regex_validator.h"

#include "quillmere/src/validators/ecma_script_pattern.h"

namespace quillmere {

RegexValidator::RegexValidator(QString pattern, QString message)
    : pattern_(std::move(pattern)),
      message_(std::move(message)),
      // Case-sensitive and single-line, as ECMAScript reads the pattern.
      expression_(EcmaScriptPattern::toPcre(pattern_)) {
}

std::optional<QString> RegexValidator::validate(const QString&,
                                                const std::optional<QString>& value) const {
    if (!value || value->isEmpty() || valueFullyMatchesPattern(*value)) {
        return std::nullopt;
    }
    return message_;
}

ValueMap RegexValidator::toJson() const {
    return {{QStringLiteral("type"), kType},
            {QStringLiteral("pattern"), pattern_},
            {QStringLiteral("message"), message_}};
}

bool RegexValidator::valueFullyMatchesPattern(const QString& value) const {
    // PCRE rather than std::regex: a recursive matcher can overflow the stack on a long answer.
    if (!expression_.isValid()) {
        return true;
    }
    if (value.size() > kMaxMatchedLength) {
        return false;
    }
    // Only the leftmost match can start at the first character, so the value passes exactly
    // when that match covers all of it: with a|ab the value ab fails.
    const QRegularExpressionMatch first = expression_.match(value);
    return first.hasMatch() && first.capturedStart() == 0 && first.capturedEnd() == value.size();
}

}  // namespace quillmere
