#include "src/validators/ecma_script_pattern.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "src/validators/regex_validator.h"

namespace quillmere {
namespace {

struct SyntaxCase {
    const char* pattern;
    QString value;
    bool passes;
};

// Patterns whose meaning differs between ECMAScript and PCRE, checked as an answer would be.
TEST(EcmaScriptPatternTest, AnswersAreCheckedAsECMAScriptReadsThePattern) {
    const SyntaxCase cases[] = {
        {R"(\u0041+)", QStringLiteral("AAA"), true},
        {R"(\u0041+)", QStringLiteral("B"), false},
        {R"([\u00C0-\u017F]+)", QStringLiteral("\u00E9\u0101"), true},
        {R"([\u00C0-\u017F]+)", QStringLiteral("e"), false},
        {R"(\x41)", QStringLiteral("A"), true},
        // Not followed by enough digits: the letter itself.
        {R"(\u12)", QStringLiteral("u12"), true},
        {R"(\xZ)", QStringLiteral("xZ"), true},
        // Unknown escapes of letters are the letters.
        {R"(\h\Q\e)", QStringLiteral("hQe"), true},
        {R"(\h)", QStringLiteral(" "), false},
        {R"(\v)", QStringLiteral("\v"), true},
        {R"(\v)", QStringLiteral("\n"), false},
        // "." stops at every ECMAScript line break, and at nothing else.
        {".", QStringLiteral("\u2028"), false},
        {".", QStringLiteral("\r"), false},
        {".", QStringLiteral("\f"), true},
        {".", QStringLiteral("\u0085"), true},
        {"[.]", QStringLiteral("."), true},
        {"[.]", QStringLiteral("a"), false},
        // "$" is the very end only.
        {"abc$\n", QStringLiteral("abc\n"), false},
        {"a[$]", QStringLiteral("a$"), true},
        {"[^]+", QStringLiteral("a\nb"), true},
        {"a[]", QStringLiteral("a"), false},
        {"[[:alpha:]]+", QStringLiteral("a"), false},
        {"[[:alpha:]]+", QStringLiteral(":a]"), false},
        {"[[:alpha:]]", QStringLiteral(":]"), true},
        {R"(\d{2}-\d{2})", QStringLiteral("12-34"), true},
        {R"((\w)\1)", QStringLiteral("aa"), true},
        {R"((\w)\1)", QStringLiteral("ab"), false},
        {R"((?<year>\d{4})-\k<year>)", QStringLiteral("2024-2024"), true},
        {R"(\.\*)", QStringLiteral(".*"), true},
        {R"(\bword\b)", QStringLiteral("word"), true},
    };
    for (const SyntaxCase& each : cases) {
        const RegexValidator validator(QString::fromUtf8(each.pattern), QStringLiteral("no"));
        const bool passes = !validator.validate(QString(), each.value).has_value();
        EXPECT_EQ(passes, each.passes)
            << each.pattern << " -> " << EcmaScriptPattern::toPcre(each.pattern).toStdString()
            << " / " << each.value.toStdString();
        EXPECT_TRUE(QRegularExpression(EcmaScriptPattern::toPcre(each.pattern)).isValid())
            << each.pattern;
    }
}

TEST(EcmaScriptPatternTest, LeavesTheSharedSyntaxAsItIs) {
    for (const char* pattern : {"[0-9]{3}", R"(^\d+(\.\d{1,2})?)", "a|ab", "(?:x|y)+?z*",
                                R"([A-Za-z\-\s]+)", "(?=a)a(?!b)", R"(\\u0041)"}) {
        EXPECT_EQ(EcmaScriptPattern::toPcre(pattern), QString::fromUtf8(pattern)) << pattern;
    }
    // A pattern faulty in ECMAScript stays faulty.
    for (const char* pattern : {"([", "a)", "*a", "\\"}) {
        EXPECT_FALSE(QRegularExpression(EcmaScriptPattern::toPcre(pattern)).isValid()) << pattern;
    }
}

}  // namespace
}  // namespace quillmere
