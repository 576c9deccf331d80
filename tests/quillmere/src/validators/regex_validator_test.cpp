/*
 * Checks how a RegexValidator judges a value, how it treats a pattern that will not compile, where
 * its length cap lies and what map it writes. The tests that judge values call validate with a
 * field label and an optional value: std::nullopt back means the value passed, and the validator's
 * message means it failed. Each test makes its own validators, so the order of the tests does not
 * matter.
 */
#include "quillmere/src/validators/regex_validator.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace quillmere {
namespace {

// The field label is not part of this text, so comparing with it also shows that the message comes
// back without the label.
const QString kMessage = QStringLiteral("Enter three digits");

struct PatternCase {
    QString pattern;
    std::optional<QString> value;
    bool passes;
};

TEST(RegexValidatorTest, PassesOnlyWhenTheMatchAtTheStartCoversTheWholeValue) {
    // For "1234" the match covers three of four characters, and for "a123" it starts at the
    // second, so both fail. An empty and a missing value pass although [0-9]{3} matches neither:
    // refusing them is not this validator's job.
    const PatternCase cases[] = {
        {QStringLiteral("[0-9]{3}"), QStringLiteral("123"), true},
        {QStringLiteral("[0-9]{3}"), QStringLiteral("1234"), false},
        {QStringLiteral("[0-9]{3}"), QStringLiteral("12a"), false},
        {QStringLiteral("[0-9]{3}"), QStringLiteral("a123"), false},
        {QStringLiteral("[0-9]{3}"), QStringLiteral(""), true},
        {QStringLiteral("[0-9]{3}"), std::nullopt, true},
        // The engine's leftmost match decides: with a|ab the match at the start is a.
        {QStringLiteral("a|ab"), QStringLiteral("ab"), false},
        {QStringLiteral("ab|a"), QStringLiteral("ab"), true},
        {QStringLiteral("abc"), QStringLiteral("ABC"), false},
        // "." stops at a line break and "$" does not accept one before the end.
        {QStringLiteral(".*"), QStringLiteral("one\ntwo"), false},
        {QStringLiteral(".*"), QStringLiteral("one\rtwo"), false},
        {QStringLiteral("[0-9]{3}$"), QStringLiteral("123\n"), false},
        {QStringLiteral("^[a-z]+$"), QStringLiteral("abc"), true},
        {QStringLiteral("\\d+(\\.\\d{1,2})?"), QStringLiteral("12.50"), true},
        {QStringLiteral("\\d+(\\.\\d{1,2})?"), QStringLiteral("12.505"), false},
    };
    for (const PatternCase& each : cases) {
        const RegexValidator validator(each.pattern, kMessage);
        const std::optional<QString> message =
            validator.validate(QStringLiteral("*This field"), each.value);
        const std::string name =
            each.pattern.toStdString() + " / " + each.value.value_or("<none>").toStdString();
        EXPECT_EQ(message, each.passes ? std::nullopt : std::optional(kMessage)) << name;
    }
}

TEST(RegexValidatorTest, APatternThatCannotBeBuiltLetsEveryValuePass) {
    // Each pattern is malformed in its own way: an unclosed class, a stray bracket, a repeat with
    // nothing before it and an unfinished group. Construction must not throw for them either.
    for (const QString& pattern : {QStringLiteral("(["), QStringLiteral("a)"), QStringLiteral("*a"),
                                   QStringLiteral("(?<")}) {
        const RegexValidator validator(pattern, kMessage);
        for (const QString& value :
             {QStringLiteral("anything"), QStringLiteral("(["), QStringLiteral("123")}) {
            EXPECT_EQ(validator.validate(QStringLiteral("*This field"), value), std::nullopt)
                << pattern.toStdString() << " / " << value.toStdString();
        }
    }
}

TEST(RegexValidatorTest, AnAnswerLongerThanTheCapFails) {
    // a* matches a run of a of whatever length, so only the cap can make the longer value fail.
    // The cap is inclusive: kMaxMatchedLength characters pass and one more gives the message.
    const RegexValidator validator(QStringLiteral("a*"), kMessage);
    const QString atCap(RegexValidator::kMaxMatchedLength, QLatin1Char('a'));
    EXPECT_EQ(validator.validate(QStringLiteral("*This field"), atCap), std::nullopt);
    EXPECT_EQ(validator.validate(QStringLiteral("*This field"), atCap + QLatin1Char('a')),
              std::optional(kMessage));
}

TEST(RegexValidatorTest, GivesItsMapForm) {
    const RegexValidator validator(QStringLiteral("[A-Z]{2}"), QStringLiteral("Two capitals"));
    const ValueMap expected{{QStringLiteral("type"), QStringLiteral("regex_validator")},
                            {QStringLiteral("pattern"), QStringLiteral("[A-Z]{2}")},
                            {QStringLiteral("message"), QStringLiteral("Two capitals")}};
    EXPECT_EQ(validator.toJson(), expected);
    // The keys are compared as a list as well, which pins their order.
    EXPECT_EQ(validator.toJson().keys(),
              QStringList(
                  {QStringLiteral("type"), QStringLiteral("pattern"), QStringLiteral("message")}));
}

}  // namespace
}  // namespace quillmere
