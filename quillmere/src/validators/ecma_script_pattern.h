#pragma once

#include <QString>
#include <vector>

namespace quillmere {

// Definitions write their patterns in ECMAScript syntax (without flags, with the web's lenient
// readings), which the PCRE engine reads differently in places. This rewrites a pattern so that
// PCRE matches as ECMAScript would:
// - "\u0041" is an error in PCRE; "\v" is a class there, and "\h", "\Q", "\e" or "\B" in a class
//   are special where ECMAScript takes the letter itself;
// - "\s" takes in ECMAScript's blanks beyond ASCII (U+00A0, U+FEFF, the Unicode spaces, the line
//   and paragraph separators);
// - "." stops at fewer line breaks, "$" also matches before a final line break, and "[^]" and
//   "[]" are not the any and empty classes;
// - a reference to a group that has not matched matches the empty text, a reference past the
//   last group is an octal escape (or 8 or 9 itself), "\k" without named groups is the letter,
//   "\c" before anything but a letter is a backslash, and "-" next to a class escape such as
//   "\d" in a class is the hyphen itself.
// A pattern that ECMAScript refuses gives one that PCRE refuses too, also where PCRE alone
// would read it: a group beginning "(?" other than "(?:", "(?=", "(?!", "(?<=", "(?<!" and a
// named group (so "(?i)", "(?>", "(*VERB)"), a quantifier after a quantifier (possessive "a++"),
// or one after an assertion other than a lookahead.
class EcmaScriptPattern {
public:
    static QString toPcre(const QString& pattern);

private:
    // What stands before a quantifier outside a class.
    enum class Preceding { nothing, atom, quantifier, lazyQuantifier, lookbehind };

    explicit EcmaScriptPattern(const QString& pattern);

    void step();
    void quantifier(qsizetype length);
    qsizetype braceQuantifierLength() const;
    void openGroup();
    void closeGroup();
    bool characterEscape();
    void escape();
    void controlEscape();
    void namedReference();
    void decimalEscape();
    void legacyEscape();
    void unicodeEscape();
    void hexEscape();

    void openClass();
    void classStep(QChar c);
    void classEscape();
    void classControlEscape();
    void afterClassEscape();
    void closeClass();
    QString classText() const;

    void atom(qsizetype length, const QString& replacement);
    void take(qsizetype length, const QString& replacement);
    void refuse() { refused_ = true; }

    const QString& pattern_;
    QString out_;
    qsizetype at_ = 0;
    bool refused_ = false;
    int groupCount_ = 0;
    bool hasNamedGroups_ = false;
    Preceding preceding_ = Preceding::nothing;
    // Whether each open group is a lookbehind.
    std::vector<bool> openGroups_;

    bool inClass_ = false;
    bool classNegated_ = false;
    // Whether the class holds "\S", which PCRE cannot take in with ECMAScript's blanks.
    bool classHasNonBlank_ = false;
    QString classMembers_;
};

}  // namespace quillmere
