#pragma once

#include <QString>

namespace quillmere {

// Definitions write their patterns in ECMAScript syntax, which the PCRE engine reads
// differently in places: "\u0041" is an error there, "\v" a class, "\h" or "\Q" special where
// ECMAScript takes the letter itself, "." stops at fewer line breaks, "$" also before a final
// line break, and "[^]" and "[]" are not the any and empty classes. This rewrites a pattern so
// that PCRE matches as ECMAScript would; the rest of the syntax is shared.
class EcmaScriptPattern {
public:
    static QString toPcre(const QString& pattern);

private:
    explicit EcmaScriptPattern(const QString& pattern) : pattern_(pattern) {}

    void step();
    void classCharacter(QChar c);
    void openClass();
    void escape();
    void unicodeEscape();
    void hexEscape();
    void take(qsizetype length, const QString& replacement);
    void take(qsizetype length, QChar replacement);

    const QString& pattern_;
    QString out_;
    qsizetype at_ = 0;
    bool inClass_ = false;
};

}  // namespace quillmere
