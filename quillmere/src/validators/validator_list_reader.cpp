/*
 * Builds a question's validators from a list of settings objects. The list's order is kept,
 * because it later decides which message is shown when several checks fail. Each element is
 * matched by its "type" text against the kType of a validator class, and that class's own settings
 * are then read from the same object. An exception from one element ends the whole read, so no
 * partial list is returned.
 */
#include "quillmere/src/validators/validator_list_reader.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/validators/max_number_validator.h"
#include "quillmere/src/validators/min_length_validator.h"
#include "quillmere/src/validators/min_number_validator.h"
#include "quillmere/src/validators/number_validator.h"
#include "quillmere/src/validators/required_validator.h"
#include "quillmere/src/validators/unknown_validator_exception.h"

namespace quillmere {

namespace {

// A bound given as 5 or as 5.0.
double bound(const ValueMap& settings, const QString& key) {
    const Value member = settings.value(key);
    // The integer form is tried first and widened to double, which rounds some values beyond 2^53.
    if (const qint64* whole = member.asInteger()) {
        return static_cast<double>(*whole);
    }
    if (const double* real = member.asDecimal()) {
        return *real;
    }
    throw TypeError(QStringLiteral("Expected a number for \"%1\"").arg(key));
}

}  // namespace

ValueValidators ValidatorListReader::read(const ValueList& list) {
    std::vector<ValueValidators::Member> validators;
    validators.reserve(list.size());
    for (const Value& element : list) {
        validators.push_back(readOne(element));
    }
    return ValueValidators(std::move(validators));
}

ValueValidators::Member ValidatorListReader::readOne(const Value& element) {
    const ValueMap& settings = MemberReader::map(element);
    const QString type = MemberReader::text(settings, QStringLiteral("type"));
    if (type == RequiredValidator::kType) {
        return std::make_shared<RequiredValidator>();
    }
    if (type == MinLengthValidator::kType) {
        return std::make_shared<MinLengthValidator>(
            MemberReader::integer(settings, QStringLiteral("length")));
    }
    if (type == MinNumberValidator::kType) {
        return std::make_shared<MinNumberValidator>(bound(settings, QStringLiteral("number")));
    }
    if (type == MaxNumberValidator::kType) {
        return std::make_shared<MaxNumberValidator>(bound(settings, QStringLiteral("number")));
    }
    if (type == NumberValidator::kType) {
        const std::optional<bool> allowDecimal =
            MemberReader::optionalBool(settings, QStringLiteral("allowDecimal"));
        // When the setting is absent, only whole numbers pass.
        return std::make_shared<NumberValidator>(allowDecimal.value_or(false));
    }
    // Types are compared exactly, with their case, so "Required" ends up here just as an invented
    // name does.
    throw UnknownValidatorException(type);
}

}  // namespace quillmere
