#include "quillmere/src/validators/ecma_script_pattern.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "quillmere/src/validators/regex_validator.h"

namespace quillmere {
namespace {

struct SyntaxCase {
    const char* pattern;
    QString value;
    bool passes;
    // A pattern that ECMAScript refuses cannot be built, so every answer passes.
    bool builds = true;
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
        {"[:=.]+", QStringLiteral(":=."), true},
        {R"(\d{2}-\d{2})", QStringLiteral("12-34"), true},
        {R"((\w)\1)", QStringLiteral("aa"), true},
        {R"((\w)\1)", QStringLiteral("ab"), false},
        {R"((?<year>\d{4})-\k<year>)", QStringLiteral("2024-2024"), true},
        {R"(\.\*)", QStringLiteral(".*"), true},
        {R"(\bword\b)", QStringLiteral("word"), true},
        // "\s" takes in every ECMAScript blank, and no other.
        {R"(\s)", QStringLiteral("\u00A0"), true},
        {R"(\s)", QStringLiteral("\uFEFF"), true},
        {R"(\s)", QStringLiteral("\u3000"), true},
        {R"(\s)", QStringLiteral("\u2028"), true},
        {R"(\s)", QStringLiteral("\u0085"), false},
        {R"(\s)", QStringLiteral("\u180E"), false},
        {R"(\S)", QStringLiteral("\u00A0"), false},
        {R"(\S+)", QStringLiteral("ab"), true},
        {R"([A-Za-z\-\s]+)", QStringLiteral("Mary-Ann\u00A0Lee"), true},
        {R"([A-Za-z\-\s]+)", QStringLiteral("Mary1"), false},
        {R"([^\s]+)", QStringLiteral("a\u2000"), false},
        {R"([\S]+)", QStringLiteral("a\uFEFF"), false},
        {R"([\s\S]+)", QStringLiteral("a\n\u00A0"), true},
        {R"([\S^]+)", QStringLiteral("a^"), true},
        {R"([^\S\t]+)", QStringLiteral("\u00A0 "), true},
        {R"([^\S\t])", QStringLiteral("\t"), false},
        {R"([^\S])", QStringLiteral("a"), false},
        // Next to a class escape in a class, "-" is the hyphen.
        {R"([\d-z]+)", QStringLiteral("1-z"), true},
        {R"([\d-z]+)", QStringLiteral("5"), true},
        {R"([a-\d]+)", QStringLiteral("-a1"), true},
        {R"([\s-a]+)", QStringLiteral("- a"), true},
        {R"([\w-.]+)", QStringLiteral("a-."), true},
        // A group that has not matched matches the empty text; past the groups an octal escape.
        {R"((a)?\1b)", QStringLiteral("b"), true},
        {R"(\1(a))", QStringLiteral("a"), true},
        {R"((?<y>a)?\k<y>b)", QStringLiteral("b"), true},
        {R"(\1)", QStringLiteral("\u0001"), true},
        {R"(a\12)", QStringLiteral("a\n"), true},
        {R"(\8)", QStringLiteral("8"), true},
        {R"([\1])", QStringLiteral("\u0001"), true},
        {R"(\k)", QStringLiteral("k"), true},
        // "\c" before a letter is a control character; else the backslash, or in a class the
        // code of a digit or "_" modulo 32.
        {R"(\cJ)", QStringLiteral("\n"), true},
        {R"(\c1)", QStringLiteral("\\c1"), true},
        {R"([\c1])", QStringLiteral("\u0011"), true},
        {R"([\B])", QStringLiteral("B"), true},
        // A brace that begins no quantifier is itself; a lookahead may be repeated.
        {"a{,2}", QStringLiteral("a{,2}"), true},
        {"{", QStringLiteral("{"), true},
        {"(?=a)*a", QStringLiteral("a"), true},
        // Not ECMAScript, though PCRE reads them.
        {"(?i)abc", QStringLiteral("ABC"), true, false},
        {"(?i:a)", QStringLiteral("b"), true, false},
        {"a++", QStringLiteral("b"), true, false},
        {"a*+b", QStringLiteral("c"), true, false},
        {"a{2}+", QStringLiteral("c"), true, false},
        {"a+?+", QStringLiteral("c"), true, false},
        {"(?>a)", QStringLiteral("b"), true, false},
        {"(?|a)", QStringLiteral("b"), true, false},
        {"(?#note)a", QStringLiteral("b"), true, false},
        {"(?P<n>a)", QStringLiteral("b"), true, false},
        {"(?'n'a)", QStringLiteral("b"), true, false},
        {"(*FAIL)a", QStringLiteral("b"), true, false},
        {"(a)(?1)", QStringLiteral("b"), true, false},
        {"(?<=a)*b", QStringLiteral("c"), true, false},
        {R"((?<n>a)\k'n')", QStringLiteral("b"), true, false},
        {R"((?<n>a)[\k])", QStringLiteral("b"), true, false},
        {"{2}", QStringLiteral("b"), true, false},
    };
    for (const SyntaxCase& each : cases) {
        const RegexValidator validator(QString::fromUtf8(each.pattern), QStringLiteral("no"));
        const bool passes = !validator.validate(QString(), each.value).has_value();
        EXPECT_EQ(passes, each.passes)
            << each.pattern << " -> " << EcmaScriptPattern::toPcre(each.pattern).toStdString()
            << " / " << each.value.toStdString();
        EXPECT_EQ(QRegularExpression(EcmaScriptPattern::toPcre(each.pattern)).isValid(),
                  each.builds)
            << each.pattern;
    }
}

TEST(EcmaScriptPatternTest, LeavesTheSharedSyntaxAsItIs) {
    for (const char* pattern : {"[0-9]{3}", R"(^\d+(\.\d{1,2})?)", "a|ab", "(?:x|y)+?z*",
                                R"([A-Za-z\-\d]+)", "(?=a)a(?!b)", R"(\\u0041)"}) {
        EXPECT_EQ(EcmaScriptPattern::toPcre(pattern), QString::fromUtf8(pattern)) << pattern;
    }
    // A pattern faulty in ECMAScript stays faulty.
    for (const char* pattern : {"([", "a)", "*a", "\\"}) {
        EXPECT_FALSE(QRegularExpression(EcmaScriptPattern::toPcre(pattern)).isValid()) << pattern;
    }
}

}  // namespace
}  // namespace quillmere
