#include "quillmere/src/validators/ecma_script_pattern.h"

#include <algorithm>

namespace quillmere {

namespace {

// ECMAScript's line terminators, which "." does not match.
const QString kAnyButLineBreak = QStringLiteral(R"([^\n\r\x{2028}\x{2029}])");
// ECMAScript's blanks as members of a class: PCRE's "\s" (tab, line feed, vertical tab, form
// feed, carriage return, space) and the rest of Unicode's spaces, separators and U+FEFF.
const QString kBlanks = QStringLiteral(
    R"(\s\x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF})");
// What a refused pattern becomes: a group that never closes, which PCRE cannot build.
const QString kRefused = QStringLiteral("(?#not ECMAScript)(");

bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isAsciiLetter(QChar c) {
    const char16_t unit = c.unicode();
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isHex(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) {
        const char16_t unit = c.unicode();
        return isAsciiDigit(c) || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
    });
}

bool isClassEscapeLetter(QChar c) {
    return QStringView(u"dDwWsS").contains(c);
}

QString codePoint(int value) {
    return QStringLiteral("\\x{") + QString::number(value, 16) + QLatin1Char('}');
}

// The capturing groups, numbered and named, which decide how "\1" and "\k" read.
struct PatternGroups {
    int count = 0;
    bool named = false;
};

PatternGroups groupsOf(const QString& pattern) {
    PatternGroups groups;
    bool inClass = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == QLatin1Char('\\')) {
            ++at;
        } else if (inClass) {
            inClass = c != QLatin1Char(']');
        } else if (c == QLatin1Char('[')) {
            inClass = true;
        } else if (c == QLatin1Char('(')) {
            const QStringView rest = QStringView(pattern).mid(at);
            if (!rest.startsWith(u"(?")) {
                ++groups.count;
            } else if (rest.startsWith(u"(?<") && !rest.startsWith(u"(?<=")
                       && !rest.startsWith(u"(?<!")) {
                ++groups.count;
                groups.named = true;
            }
        }
    }
    return groups;
}

}  // namespace

EcmaScriptPattern::EcmaScriptPattern(const QString& pattern) : pattern_(pattern) {
    const PatternGroups groups = groupsOf(pattern);
    groupCount_ = groups.count;
    hasNamedGroups_ = groups.named;
}

QString EcmaScriptPattern::toPcre(const QString& pattern) {
    EcmaScriptPattern rewriter(pattern);
    while (rewriter.at_ < pattern.size() && !rewriter.refused_) {
        rewriter.step();
    }
    if (rewriter.refused_) {
        return kRefused;
    }
    if (rewriter.inClass_) {
        // Never closed: an error in both.
        rewriter.out_ += rewriter.classText();
    }
    return rewriter.out_;
}

void EcmaScriptPattern::step() {
    const QChar c = pattern_[at_];
    if (inClass_) {
        classStep(c);
    } else if (c == QLatin1Char('\\')) {
        escape();
    } else if (c == QLatin1Char('[')) {
        openClass();
    } else if (c == QLatin1Char('(')) {
        openGroup();
    } else if (c == QLatin1Char(')')) {
        closeGroup();
    } else if (QStringView(u"*+?").contains(c)) {
        quantifier(1);
    } else if (c == QLatin1Char('{')) {
        const qsizetype length = braceQuantifierLength();
        if (length > 0) {
            quantifier(length);
        } else {
            // Not a quantifier: the brace itself, whichever way PCRE would read it.
            atom(1, QStringLiteral(R"(\{)"));
        }
    } else if (c == QLatin1Char('.')) {
        atom(1, kAnyButLineBreak);
    } else if (c == QLatin1Char('$')) {
        take(1, QStringLiteral(R"(\z)"));
        preceding_ = Preceding::nothing;
    } else if (c == QLatin1Char('^') || c == QLatin1Char('|')) {
        take(1, QString(c));
        preceding_ = Preceding::nothing;
    } else {
        atom(1, QString(c));
    }
}

// ECMAScript repeats an atom or a lookahead, with at most a "?" after the quantifier to make it
// lazy; anything else there is an error, though PCRE reads "a++" as possessive.
void EcmaScriptPattern::quantifier(qsizetype length) {
    if (pattern_[at_] == QLatin1Char('?') && preceding_ == Preceding::quantifier) {
        take(1, QStringLiteral("?"));
        preceding_ = Preceding::lazyQuantifier;
        return;
    }
    if (preceding_ != Preceding::atom) {
        refuse();
        return;
    }
    take(length, pattern_.mid(at_, length));
    preceding_ = Preceding::quantifier;
}

// {n}, {n,} or {n,m}; 0 for a brace that begins none of them.
qsizetype EcmaScriptPattern::braceQuantifierLength() const {
    qsizetype end = at_ + 1;
    const auto skipDigits = [this, &end] {
        const qsizetype start = end;
        while (end < pattern_.size() && isAsciiDigit(pattern_[end])) {
            ++end;
        }
        return end > start;
    };
    if (!skipDigits()) {
        return 0;
    }
    if (end < pattern_.size() && pattern_[end] == QLatin1Char(',')) {
        ++end;
        skipDigits();
    }
    if (end < pattern_.size() && pattern_[end] == QLatin1Char('}')) {
        return end + 1 - at_;
    }
    return 0;
}

void EcmaScriptPattern::openGroup() {
    const QStringView rest = QStringView(pattern_).mid(at_);
    bool lookbehind = false;
    if (!rest.startsWith(u"(?")) {
        take(1, QStringLiteral("("));
    } else if (rest.startsWith(u"(?:") || rest.startsWith(u"(?=") || rest.startsWith(u"(?!")) {
        take(3, rest.left(3).toString());
    } else if (rest.startsWith(u"(?<=") || rest.startsWith(u"(?<!")) {
        lookbehind = true;
        take(4, rest.left(4).toString());
    } else if (const qsizetype close = rest.indexOf(QLatin1Char('>'));
               rest.startsWith(u"(?<") && close > 3) {
        take(close + 1, rest.left(close + 1).toString());
    } else {
        refuse();
        return;
    }
    openGroups_.push_back(lookbehind);
    preceding_ = Preceding::nothing;
}

void EcmaScriptPattern::closeGroup() {
    bool lookbehind = false;
    if (!openGroups_.empty()) {
        lookbehind = openGroups_.back();
        openGroups_.pop_back();
    }
    take(1, QStringLiteral(")"));
    preceding_ = lookbehind ? Preceding::lookbehind : Preceding::atom;
}

// The escapes read alike in a class and outside one: a trailing backslash, "\u", "\x" and "\v".
bool EcmaScriptPattern::characterEscape() {
    if (at_ + 1 >= pattern_.size()) {
        // A trailing backslash is an error in both.
        take(1, QStringLiteral("\\"));
        return true;
    }
    switch (pattern_[at_ + 1].unicode()) {
        case u'u':
            unicodeEscape();
            return true;
        case u'x':
            hexEscape();
            return true;
        case u'v':
            atom(2, QStringLiteral(R"(\x{0B})"));
            return true;
        default:
            return false;
    }
}

void EcmaScriptPattern::escape() {
    if (characterEscape()) {
        return;
    }
    const QChar next = pattern_[at_ + 1];
    const char16_t unit = next.unicode();
    if (unit == u's') {
        atom(2, QLatin1Char('[') + kBlanks + QLatin1Char(']'));
    } else if (unit == u'S') {
        atom(2, QStringLiteral("[^") + kBlanks + QLatin1Char(']'));
    } else if (unit == u'b' || unit == u'B') {
        take(2, QStringView(pattern_).mid(at_, 2).toString());
        preceding_ = Preceding::nothing;
    } else if (unit == u'c') {
        controlEscape();
    } else if (unit == u'k') {
        namedReference();
    } else if (unit >= u'1' && unit <= u'9') {
        decimalEscape();
    } else if (QStringView(u"dDwWfnrt0").contains(next) || !isAsciiLetter(next)) {
        atom(2, QStringView(pattern_).mid(at_, 2).toString());
    } else {
        // Any other letter stands for itself, as ECMAScript reads an unknown escape.
        atom(2, QString(next));
    }
}

// "\c" and a letter is a control character in both; before anything else ECMAScript reads the
// backslash itself.
void EcmaScriptPattern::controlEscape() {
    if (at_ + 2 < pattern_.size() && isAsciiLetter(pattern_[at_ + 2])) {
        atom(3, QStringView(pattern_).mid(at_, 3).toString());
    } else {
        atom(1, QStringLiteral(R"(\\)"));
    }
}

// With named groups "\k<name>" refers to one, and the name is required; without them "\k" is
// the letter.
void EcmaScriptPattern::namedReference() {
    if (!hasNamedGroups_) {
        atom(2, QStringLiteral("k"));
        return;
    }
    const QStringView rest = QStringView(pattern_).mid(at_);
    const qsizetype close = rest.indexOf(QLatin1Char('>'));
    if (!rest.startsWith(u"\\k<") || close < 4) {
        refuse();
        return;
    }
    const QString name = rest.mid(3, close - 3).toString();
    // A group that has not matched matches the empty text in ECMAScript; PCRE would fail.
    atom(close + 1, QStringLiteral(R"((?(<%1>)\k<%1>))").arg(name));
}

// As many digits as follow name a group when there are that many; a group that has not matched
// matches the empty text in ECMAScript, where PCRE would fail.
void EcmaScriptPattern::decimalEscape() {
    qsizetype end = at_ + 1;
    while (end < pattern_.size() && isAsciiDigit(pattern_[end])) {
        ++end;
    }
    bool fits = false;
    const int group = QStringView(pattern_).mid(at_ + 1, end - at_ - 1).toInt(&fits);
    if (fits && group <= groupCount_) {
        atom(end - at_, QStringLiteral(R"((?(%1)\g{%1}))").arg(group));
    } else {
        legacyEscape();
    }
}

// Past the groups (and always in a class) ECMAScript reads up to three octal digits as a
// character code up to 0377, and "\8" and "\9" as the digits themselves.
void EcmaScriptPattern::legacyEscape() {
    const QChar first = pattern_[at_ + 1];
    if (first == QLatin1Char('8') || first == QLatin1Char('9')) {
        atom(2, QString(first));
        return;
    }
    int value = first.unicode() - u'0';
    const qsizetype maxDigits = value <= 3 ? 3 : 2;
    qsizetype digits = 1;
    while (digits < maxDigits && at_ + 1 + digits < pattern_.size()) {
        const char16_t unit = pattern_[at_ + 1 + digits].unicode();
        if (unit < u'0' || unit > u'7') {
            break;
        }
        value = value * 8 + (unit - u'0');
        ++digits;
    }
    atom(1 + digits, codePoint(value));
}

void EcmaScriptPattern::unicodeEscape() {
    const QStringView digits = QStringView(pattern_).mid(at_ + 2, 4);
    if (digits.size() == 4 && isHex(digits)) {
        atom(6, QStringLiteral("\\x{") + digits.toString() + QLatin1Char('}'));
    } else {
        atom(2, QStringLiteral("u"));
    }
}

void EcmaScriptPattern::hexEscape() {
    const QStringView digits = QStringView(pattern_).mid(at_ + 2, 2);
    if (digits.size() == 2 && isHex(digits)) {
        atom(4, QStringLiteral("\\x{") + digits.toString() + QLatin1Char('}'));
    } else {
        atom(2, QStringLiteral("x"));
    }
}

void EcmaScriptPattern::openClass() {
    if (pattern_.mid(at_, 3) == QLatin1String("[^]")) {
        atom(3, QStringLiteral(R"([\s\S])"));
        return;
    }
    if (pattern_.mid(at_, 2) == QLatin1String("[]")) {
        atom(2, QStringLiteral("(?!)"));
        return;
    }
    classNegated_ = pattern_.mid(at_, 2) == QLatin1String("[^");
    at_ += classNegated_ ? 2 : 1;
    inClass_ = true;
    classHasNonBlank_ = false;
    classMembers_.clear();
    if (at_ < pattern_.size() && QStringView(u":.=").contains(pattern_[at_])) {
        // A plain character here too; PCRE would read "[:alpha:]" as a POSIX class outside one.
        classMembers_ += QLatin1Char('\\');
    }
}

void EcmaScriptPattern::classStep(QChar c) {
    if (c == QLatin1Char('\\')) {
        classEscape();
    } else if (c == QLatin1Char(']')) {
        closeClass();
    } else if (c == QLatin1Char('[')) {
        // A plain character in an ECMAScript class; PCRE would read "[:alpha:]" there.
        take(1, QStringLiteral(R"(\[)"));
    } else if (c == QLatin1Char('-') && at_ + 2 < pattern_.size()
               && pattern_[at_ + 1] == QLatin1Char('\\')
               && isClassEscapeLetter(pattern_[at_ + 2])) {
        // No range ends in a class escape: the hyphen itself.
        take(1, QStringLiteral(R"(\-)"));
    } else {
        take(1, QString(c));
    }
}

void EcmaScriptPattern::classEscape() {
    if (characterEscape()) {
        return;
    }
    const QChar next = pattern_[at_ + 1];
    const char16_t unit = next.unicode();
    if (unit == u's') {
        take(2, kBlanks);
        afterClassEscape();
    } else if (unit == u'S') {
        at_ += 2;
        classHasNonBlank_ = true;
        afterClassEscape();
    } else if (isClassEscapeLetter(next)) {
        take(2, QStringView(pattern_).mid(at_, 2).toString());
        afterClassEscape();
    } else if (unit == u'c') {
        classControlEscape();
    } else if (unit == u'k' && hasNamedGroups_) {
        refuse();
    } else if (unit >= u'1' && unit <= u'9') {
        legacyEscape();
    } else if (QStringView(u"bfnrt0").contains(next) || !isAsciiLetter(next)) {
        take(2, QStringView(pattern_).mid(at_, 2).toString());
    } else {
        take(2, QString(next));
    }
}

// In a class "\c" also takes a digit or "_", as the code modulo 32.
void EcmaScriptPattern::classControlEscape() {
    const QChar letter = at_ + 2 < pattern_.size() ? pattern_[at_ + 2] : QChar();
    if (isAsciiLetter(letter)) {
        take(3, QStringView(pattern_).mid(at_, 3).toString());
    } else if (isAsciiDigit(letter) || letter == QLatin1Char('_')) {
        take(3, codePoint(letter.unicode() % 32));
    } else {
        take(1, QStringLiteral(R"(\\)"));
    }
}

// A hyphen right after a class escape is the hyphen itself, not a range.
void EcmaScriptPattern::afterClassEscape() {
    if (at_ < pattern_.size() && pattern_[at_] == QLatin1Char('-')) {
        take(1, QStringLiteral(R"(\-)"));
    }
}

// A class with "\S" matches its other members or any non-blank; negated, the blanks that are
// none of its other members.
void EcmaScriptPattern::closeClass() {
    inClass_ = false;
    ++at_;
    preceding_ = Preceding::atom;
    if (!classHasNonBlank_) {
        out_ += classText() + QLatin1Char(']');
        return;
    }
    QString members = classMembers_;
    if (members.startsWith(QLatin1Char('^'))) {
        members.prepend(QLatin1Char('\\'));
    }
    const QString blanks = QLatin1Char('[') + kBlanks + QLatin1Char(']');
    const QString nonBlanks = QStringLiteral("[^") + kBlanks + QLatin1Char(']');
    if (members.isEmpty()) {
        out_ += classNegated_ ? blanks : nonBlanks;
    } else if (classNegated_) {
        out_ +=
            QStringLiteral("(?:(?![") + members + QStringLiteral("])") + blanks + QLatin1Char(')');
    } else {
        out_ += QStringLiteral("(?:") + nonBlanks + QStringLiteral("|[") + members
                + QStringLiteral("])");
    }
}

QString EcmaScriptPattern::classText() const {
    return (classNegated_ ? QStringLiteral("[^") : QStringLiteral("[")) + classMembers_;
}

void EcmaScriptPattern::atom(qsizetype length, const QString& replacement) {
    take(length, replacement);
    if (!inClass_) {
        preceding_ = Preceding::atom;
    }
}

void EcmaScriptPattern::take(qsizetype length, const QString& replacement) {
    (inClass_ ? classMembers_ : out_) += replacement;
    at_ += length;
}

}  // namespace quillmere
