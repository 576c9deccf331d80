/*
 * Checks the way from a list of rule maps through ValidatorListReader::read to a ValueValidators,
 * whose validate gives the first message that is not empty, or std::nullopt when there is none.
 * The rules come from two small helpers that build a map of a type and at most one setting. Other
 * tests cover writing the list back out and the two ways reading fails: UnknownValidatorException
 * for a type that may not be listed and TypeError for a malformed rule.
 */
#include "quillmere/src/validators/validator_list_reader.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/validators/decimal_places_validator.h"
#include "quillmere/src/validators/regex_validator.h"
#include "quillmere/src/validators/unknown_validator_exception.h"
#include "support/printers.h"

namespace quillmere {
namespace {

const QString kFieldLabel = QStringLiteral("*This field");

ValueMap rule(const char* type) {
    return {{QStringLiteral("type"), QString::fromLatin1(type)}};
}

// The setting is a Value so that the tables can pass an int, a double, a bool or a QString through
// the same helper.
ValueMap rule(const char* type, const char* key, Value setting) {
    return {{QStringLiteral("type"), QString::fromLatin1(type)},
            {QString::fromLatin1(key), std::move(setting)}};
}

// Answers with a fixed message, to show how the list treats what its members say.
class FixedMessageValidator final : public IValueValidator {
public:
    explicit FixedMessageValidator(std::optional<QString> message) : message_(std::move(message)) {}

    // The label and value are ignored, so a test decides the outcome by the constructor argument
    // alone.
    std::optional<QString> validate(const QString&, const std::optional<QString>&) const override {
        return message_;
    }
    ValueMap toJson() const override { return rule("fixed"); }

private:
    std::optional<QString> message_;
};

TEST(ValidatorListReaderTest, StandardChecksGiveTheirMessagesWithTheLabel) {
    // Two spaces count as no answer for "required". The bounds are inclusive: 5 passes min_number
    // 5 and 4.9 does not, with the int bound printed as 5.0. Text that is no number gets "is
    // invalid" rather than the bound's message. The member called rule does not hide the helper in
    // the initialisers, which stand outside the struct's scope.
    const struct {
        ValueMap rule;
        std::optional<QString> value;
        std::optional<QString> message;
    } cases[] = {
        {rule("required"), std::nullopt, QStringLiteral("*This field is required")},
        {rule("required"), QStringLiteral("  "), QStringLiteral("*This field is required")},
        {rule("required"), QStringLiteral("x"), std::nullopt},
        {rule("min_length", "length", 3), QStringLiteral("ab"),
         QStringLiteral("*This field must contain at least 3 characters")},
        {rule("min_length", "length", 3), QStringLiteral("abc"), std::nullopt},
        {rule("min_number", "number", 5), QStringLiteral("4.9"),
         QStringLiteral("*This field must be at least 5.0")},
        {rule("min_number", "number", 5), QStringLiteral("5"), std::nullopt},
        {rule("max_number", "number", 2.5), QStringLiteral("3"),
         QStringLiteral("*This field must be at most 2.5")},
        {rule("max_number", "number", 2.5), QStringLiteral("x"),
         QStringLiteral("*This field is invalid")},
        {rule("number"), QStringLiteral("1.5"), QStringLiteral("*This field is invalid")},
        {rule("number", "allowDecimal", true), QStringLiteral("1.5"), std::nullopt},
        {rule("number"), QStringLiteral("12"), std::nullopt},
        {rule("number"), QStringLiteral(""), std::nullopt},
    };
    for (const auto& each : cases) {
        // Each rule is read as a list of one, so the message can come from no other rule.
        const ValueValidators validators = ValidatorListReader::read({Value(each.rule)});
        EXPECT_EQ(validators.validate(kFieldLabel, each.value), each.message)
            << Value(each.rule).toText().toStdString() << " / "
            << each.value.value_or("<none>").toStdString();
    }
}

TEST(ValidatorListReaderTest, RunsInOrderAndWritesTheListBackOut) {
    const ValueList definition{Value(rule("required")), Value(rule("min_length", "length", 4))};
    const ValueValidators validators = ValidatorListReader::read(definition);

    EXPECT_EQ(validators.size(), 2);
    // The optional holds a null QString here, not std::nullopt, and "required" still refuses it.
    EXPECT_EQ(validators.validate(kFieldLabel, QString()),
              QStringLiteral("*This field is required"));
    // "abc" passes "required" and has three of the four characters needed, so this message shows
    // that a pass hands over to the next rule.
    EXPECT_EQ(validators.validate(kFieldLabel, QStringLiteral("abc")),
              QStringLiteral("*This field must contain at least 4 characters"));
    EXPECT_EQ(validators.toJson(), definition);
}

TEST(ValidatorListReaderTest, AnEmptyMessageCountsAsPassing) {
    const ValueValidators validators(
        {std::make_shared<FixedMessageValidator>(QString()),
         std::make_shared<FixedMessageValidator>(std::nullopt),
         std::make_shared<FixedMessageValidator>(QStringLiteral("third")),
         std::make_shared<FixedMessageValidator>(QStringLiteral("fourth"))});
    // The empty string and std::nullopt are both passed over, and "fourth" does not replace the
    // message found before it.
    EXPECT_EQ(validators.validate(kFieldLabel, QStringLiteral("x")), QStringLiteral("third"));
    EXPECT_EQ(ValueValidators().validate(kFieldLabel, QStringLiteral("x")), std::nullopt);
}

TEST(ValidatorListReaderTest, TheEnginesOwnChecksAndUnknownKindsCannotBeListed) {
    // The first two types have validator classes of their own, yet the reader does not take them.
    // "Required" differs from the known "required" only in its capital, so types are matched by
    // case.
    for (const ValueMap& listed :
         {rule("decimal_places_validator", "decimalPlaces", 2),
          rule("regex_validator", "pattern", QStringLiteral("[0-9]+")), rule("Required")}) {
        const QString type = listed.value(QStringLiteral("type")).toText();
        try {
            ValidatorListReader::read({Value(listed)});
            // Reached only when read did not throw. It records the failure without leaving the
            // loop, so the remaining rules are still tried.
            ADD_FAILURE() << "read " << type.toStdString();
        } catch (const UnknownValidatorException& error) {
            EXPECT_EQ(error.type(), type);
        }
    }
}

TEST(ValidatorListReaderTest, MalformedRulesAreReportedAsTypeErrors) {
    // In order: a string in place of a map, a map without a type, a setting of the wrong type and
    // a setting left out.
    const Value malformed[] = {
        Value(QStringLiteral("required")),
        Value(ValueMap{{QStringLiteral("length"), 3}}),
        Value(rule("min_length", "length", QStringLiteral("three"))),
        Value(rule("max_number")),
    };
    for (const Value& element : malformed) {
        EXPECT_THROW(ValidatorListReader::read({element}), TypeError)
            << element.toText().toStdString();
    }
}

}  // namespace
}  // namespace quillmere
