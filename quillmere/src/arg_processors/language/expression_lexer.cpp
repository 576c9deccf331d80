/*
 * Reads expression text from left to right with one cursor, position_, and turns it into a flat
 * list of tokens. tokenize calls next until an end token arrives. next skips white space, looks at
 * one or two characters and hands over to the reader for that kind of token, which leaves the
 * cursor just behind what it consumed. Each token carries the offset where it starts. Malformed
 * input throws ParseError, so a caller gets either the full list or none.
 */
#include "quillmere/src/arg_processors/language/expression_lexer.h"

#include <array>

#include "quillmere/src/arg_processors/language/parse_error.h"

namespace quillmere {

namespace {

// Longest first, so that "??" is not read as two "?".
constexpr std::array<QLatin1String, 33> kSymbols = {
    QLatin1String("??"), QLatin1String("~/"), QLatin1String("<<"), QLatin1String(">>"),
    QLatin1String("<="), QLatin1String(">="), QLatin1String("=="), QLatin1String("!="),
    QLatin1String("&&"), QLatin1String("||"), QLatin1String("*"),  QLatin1String("/"),
    QLatin1String("%"),  QLatin1String("+"),  QLatin1String("-"),  QLatin1String("="),
    QLatin1String("<"),  QLatin1String(">"),  QLatin1String("&"),  QLatin1String("^"),
    QLatin1String("|"),  QLatin1String("!"),  QLatin1String("~"),  QLatin1String("?"),
    QLatin1String(":"),  QLatin1String("."),  QLatin1String(","),  QLatin1String("("),
    QLatin1String(")"),  QLatin1String("["),  QLatin1String("]"),  QLatin1String("{"),
    QLatin1String("}")};

// Compares with ASCII digits alone; QChar::isDigit would also accept digits of other scripts.
bool isDecimalDigit(QChar character) {
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

bool isHexDigit(QChar character) {
    return isDecimalDigit(character)
           || (character >= QLatin1Char('a') && character <= QLatin1Char('f'))
           || (character >= QLatin1Char('A') && character <= QLatin1Char('F'));
}

// isLetter accepts letters of any script. Decimal digits are left to continuesName, so a name
// cannot begin with one.
bool startsName(QChar character) {
    return character.isLetter() || character == QLatin1Char('_') || character == QLatin1Char('$');
}

bool continuesName(QChar character) {
    return startsName(character) || isDecimalDigit(character);
}

// Whole numbers beyond 64 bits read as reals.
Value wholeNumber(const QString& digits) {
    // toLongLong clears fits on overflow: 9223372036854775807 stays an integer, while
    // 9223372036854775808 becomes a real and may lose its last digits.
    bool fits = false;
    const qint64 number = digits.toLongLong(&fits);
    return fits ? Value(number) : Value(digits.toDouble());
}

}  // namespace

std::vector<ExpressionToken> ExpressionLexer::tokenize(const QString& text) {
    ExpressionLexer lexer(text);
    std::vector<ExpressionToken> tokens;
    // The test follows the push, so the list has at least one token and closes with the end token.
    // The parser relies on this to look at the current token without a bounds check.
    do {
        tokens.push_back(lexer.next());
    } while (tokens.back().kind != ExpressionToken::Kind::end);
    return tokens;
}

ExpressionToken ExpressionLexer::next() {
    while (position_ < text_.size() && text_[position_].isSpace()) {
        ++position_;
    }
    // Trailing white space is already skipped, so the end token sits at the length of the text and
    // errors about missing input point there.
    if (position_ >= text_.size()) {
        return {ExpressionToken::Kind::end, {}, {}, position_};
    }
    const QChar first = peek();
    // A point starts a number only when a digit follows, as in .5; otherwise it falls through to
    // symbol and can introduce a member name.
    if (isDecimalDigit(first) || (first == QLatin1Char('.') && isDecimalDigit(peek(1)))) {
        return number();
    }
    if (first == QLatin1Char('\'') || first == QLatin1Char('"')) {
        return quoted();
    }
    if (startsName(first)) {
        return name();
    }
    return symbol();
}

// Digits, then at most one of: a point and digits, "x" and digits, or an exponent.
ExpressionToken ExpressionLexer::number() {
    // The suffix forms do not combine: 1.5e3 gives the number 1.5 and then the name e3.
    const qsizetype start = position_;
    const QString whole = digits();
    const QChar suffix = peek();
    Value value;
    // Without the digit test, the point in 1.length would be swallowed by the number. For .5,
    // whole is empty and ".5" is converted.
    if (suffix == QLatin1Char('.') && isDecimalDigit(peek(1))) {
        ++position_;
        value = (whole + QLatin1Char('.') + digits()).toDouble();
    } else if (suffix == QLatin1Char('x') && isHexDigit(peek(1))) {
        ++position_;
        const QString hex = hexDigits();
        bool fits = false;
        const qint64 number = hex.toLongLong(&fits, 16);
        // The part before the x must be exactly 0: 0x1F gives 31, while 00x1F and 12x3 fail.
        // Hexadecimal numbers do not fall back to a real, so one above the signed 64-bit range,
        // such as 0xFFFFFFFFFFFFFFFF, fails too.
        if (whole != QLatin1String("0") || !fits) {
            throw ParseError(QStringLiteral("Invalid number"), start);
        }
        value = number;
    } else if ((suffix == QLatin1Char('e') || suffix == QLatin1Char('E'))
               && (isDecimalDigit(peek(1))
                   || ((peek(1) == QLatin1Char('+') || peek(1) == QLatin1Char('-'))
                       && isDecimalDigit(peek(2))))) {
        // The condition looked ahead for a digit, or a sign and a digit, before anything was
        // consumed. So 2e+ leaves the number 2, the name e and the symbol + as separate tokens.
        ++position_;
        QString exponent;
        // A character that is not a digit must be a sign here, by the condition above. The result
        // is a real even when it is whole: 1e3 gives 1000.0, not an integer.
        if (!isDecimalDigit(peek())) {
            exponent += text_[position_++];
        }
        value = (whole + QLatin1Char('e') + exponent + digits()).toDouble();
    } else {
        value = wholeNumber(whole);
    }
    return {ExpressionToken::Kind::number, text_.mid(start, position_ - start), value, start};
}

ExpressionToken ExpressionLexer::quoted() {
    const qsizetype start = position_;
    const QChar quote = text_[position_++];
    QString content;
    // Stops at the same kind of quote that opened the text, so the other kind can stand inside
    // without an escape.
    while (position_ < text_.size() && text_[position_] != quote) {
        QChar character = text_[position_++];
        if (character == QLatin1Char('\\')) {
            // A backslash as the last character leaves the cursor at the end, which the check
            // after the loop reports as unterminated.
            if (position_ >= text_.size()) {
                break;
            }
            switch (text_[position_++].unicode()) {
                case 'n':
                    character = QLatin1Char('\n');
                    break;
                case 'r':
                    character = QLatin1Char('\r');
                    break;
                case 't':
                    character = QLatin1Char('\t');
                    break;
                case 'b':
                    character = QLatin1Char('\b');
                    break;
                case 'f':
                    character = QLatin1Char('\f');
                    break;
                case 'v':
                    character = QLatin1Char('\v');
                    break;
                case '\'':
                    character = QLatin1Char('\'');
                    break;
                case '"':
                    character = QLatin1Char('"');
                    break;
                case '\\':
                    character = QLatin1Char('\\');
                    break;
                default:
                    // The cursor has passed the backslash and the character after it, so going
                    // back two points at the backslash.
                    throw ParseError(QStringLiteral("Unknown escape"), position_ - 2);
            }
        }
        content += character;
    }
    // The cursor reaches the size only when no closing quote was found. For the empty text '' it
    // stops at 1, below the size of 2, and passes.
    if (position_ >= text_.size()) {
        throw ParseError(QStringLiteral("Unterminated text"), start);
    }
    ++position_;
    // The token's text is the source with quotes and escapes; its value is the decoded content.
    return {ExpressionToken::Kind::text, text_.mid(start, position_ - start), content, start};
}

// true, false, null and this come out as plain names too; the parser tells them apart. The caller
// has checked the first character, so the name is not empty.
ExpressionToken ExpressionLexer::name() {
    const qsizetype start = position_;
    while (position_ < text_.size() && continuesName(text_[position_])) {
        ++position_;
    }
    return {ExpressionToken::Kind::name, text_.mid(start, position_ - start), {}, start};
}

ExpressionToken ExpressionLexer::symbol() {
    const QStringView rest = QStringView(text_).mid(position_);
    // The first match wins, which is why the table's order matters: were "<" ahead of "<=", a<=b
    // would split into "<" and "=".
    for (const QLatin1String candidate : kSymbols) {
        if (rest.startsWith(candidate)) {
            const qsizetype start = position_;
            position_ += candidate.size();
            return {ExpressionToken::Kind::symbol, candidate, {}, start};
        }
    }
    throw ParseError(QStringLiteral("Unexpected character '%1'").arg(peek()), position_);
}

// May return an empty string, as it does for the whole part of .5.
QString ExpressionLexer::digits() {
    const qsizetype start = position_;
    while (position_ < text_.size() && isDecimalDigit(text_[position_])) {
        ++position_;
    }
    return text_.mid(start, position_ - start);
}

QString ExpressionLexer::hexDigits() {
    const qsizetype start = position_;
    while (position_ < text_.size() && isHexDigit(text_[position_])) {
        ++position_;
    }
    return text_.mid(start, position_ - start);
}

// Gives a null QChar past the end. No digit, letter or quote test accepts it, so callers can look
// ahead without checking bounds.
QChar ExpressionLexer::peek(qsizetype ahead) const {
    const qsizetype at = position_ + ahead;
    return at < text_.size() ? text_[at] : QChar();
}

}  // namespace quillmere
