#include "ecma_script_pattern.h"

#include <algorithm>

namespace quillmere {

namespace {

// ECMAScript's line terminators, which "." does not match.
const QString kAnyButLineBreak = QStringLiteral(R"([^\n\r\x{2028}\x{2029}])");

bool isHex(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f')
               || (unit >= u'A' && unit <= u'F');
    });
}

}  // namespace

QString EcmaScriptPattern::toPcre(const QString& pattern) {
    EcmaScriptPattern rewriter(pattern);
    while (rewriter.at_ < pattern.size()) {
        rewriter.step();
    }
    return rewriter.out_;
}

void EcmaScriptPattern::step() {
    const QChar c = pattern_[at_];
    if (c == QLatin1Char('\\')) {
        escape();
    } else if (inClass_) {
        classCharacter(c);
    } else if (c == QLatin1Char('[')) {
        openClass();
    } else if (c == QLatin1Char('.')) {
        take(1, kAnyButLineBreak);
    } else if (c == QLatin1Char('$')) {
        take(1, QStringLiteral(R"(\z)"));
    } else {
        take(1, c);
    }
}

void EcmaScriptPattern::classCharacter(QChar c) {
    if (c == QLatin1Char(']')) {
        inClass_ = false;
        take(1, c);
    } else if (c == QLatin1Char('[')) {
        // A plain character in an ECMAScript class; PCRE would read "[:alpha:]" there.
        take(1, QStringLiteral(R"(\[)"));
    } else {
        take(1, c);
    }
}

void EcmaScriptPattern::openClass() {
    if (pattern_.mid(at_, 3) == QLatin1String("[^]")) {
        take(3, QStringLiteral(R"([\s\S])"));
    } else if (pattern_.mid(at_, 2) == QLatin1String("[]")) {
        take(2, QStringLiteral("(?!)"));
    } else if (pattern_.mid(at_, 2) == QLatin1String("[^")) {
        inClass_ = true;
        take(2, QStringLiteral("[^"));
    } else {
        inClass_ = true;
        take(1, QStringLiteral("["));
    }
}

void EcmaScriptPattern::escape() {
    if (at_ + 1 >= pattern_.size()) {
        // A trailing backslash is an error in both.
        take(1, QStringLiteral("\\"));
        return;
    }
    const QChar next = pattern_[at_ + 1];
    const char16_t unit = next.unicode();
    if (unit == u'u') {
        unicodeEscape();
    } else if (unit == u'x') {
        hexEscape();
    } else if (unit == u'v') {
        take(2, QStringLiteral(R"(\x{0B})"));
    } else if (unit == u'c' || unit == u'k' || QStringView(u"dDwWsSbBfnrt").contains(next)
               || next.isDigit() || !next.isLetter()) {
        take(2, QStringView(pattern_).mid(at_, 2).toString());
    } else {
        // Any other letter stands for itself, as ECMAScript reads an unknown escape.
        take(2, QString(next));
    }
}

void EcmaScriptPattern::unicodeEscape() {
    const QStringView digits = QStringView(pattern_).mid(at_ + 2, 4);
    if (digits.size() == 4 && isHex(digits)) {
        take(6, QStringLiteral("\\x{") + digits.toString() + QLatin1Char('}'));
    } else {
        take(2, QStringLiteral("u"));
    }
}

void EcmaScriptPattern::hexEscape() {
    const QStringView digits = QStringView(pattern_).mid(at_ + 2, 2);
    if (digits.size() == 2 && isHex(digits)) {
        take(4, QStringLiteral("\\x{") + digits.toString() + QLatin1Char('}'));
    } else {
        take(2, QStringLiteral("x"));
    }
}

void EcmaScriptPattern::take(qsizetype length, const QString& replacement) {
    out_ += replacement;
    at_ += length;
}

void EcmaScriptPattern::take(qsizetype length, QChar replacement) {
    out_ += replacement;
    at_ += length;
}

}  // namespace quillmere
