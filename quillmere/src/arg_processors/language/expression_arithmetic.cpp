/*
 * Applies the expression language's operators to values by testing the operand kinds in a fixed
 * order: two whole numbers first, then any pair of numbers as reals, then the kinds special to an
 * operator. Whole-number sums, differences and products go through unsigned 64-bit arithmetic, so
 * they wrap around. A pair that fits no case ends in an EvaluationError naming the operator and
 * the operands.
 */
#include "quillmere/src/arg_processors/language/expression_arithmetic.h"

#include <cmath>
#include <limits>

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_values.h"

namespace quillmere {

namespace {

using Wide = quint64;

// Being marked noreturn, this can stand as the last statement of an operator that has to return a
// value.
[[noreturn]] void misuse(const QString& symbol, const Value& left, const Value& right) {
    const auto describe = [](const Value& value) {
        return value.isNull() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(value.toText());
    };
    throw EvaluationError(QStringLiteral("The operator '%1' does not apply to %2 and %3")
                              .arg(symbol, describe(left), describe(right)));
}

[[noreturn]] void misuse(const QString& symbol, const Value& operand) {
    throw EvaluationError(
        QStringLiteral("The operator '%1' does not apply to '%2'").arg(symbol, operand.toText()));
}

bool bothWhole(const Value& left, const Value& right) {
    return left.asInteger() && right.asInteger();
}

bool bothNumbers(const Value& left, const Value& right) {
    return ExpressionValues::isNumber(left) && ExpressionValues::isNumber(right);
}

// Signed overflow is undefined in C++, so callers compute in the unsigned type and convert back
// here: 9223372036854775807 + 1 comes out as -9223372036854775808.
qint64 wrapped(Wide value) {
    return static_cast<qint64>(value);
}

double real(const Value& number) {
    return ExpressionValues::toReal(number);
}

}  // namespace

// A whole number with a real gives a real, as in 1 + 2.5 = 3.5. Nothing is converted to text, so a
// text plus a number is a misuse.
Value ExpressionArithmetic::add(const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        return wrapped(Wide(*left.asInteger()) + Wide(*right.asInteger()));
    }
    if (bothNumbers(left, right)) {
        return real(left) + real(right);
    }
    if (left.asText() && right.asText()) {
        return *left.asText() + *right.asText();
    }
    if (left.asList() && right.asList()) {
        ValueList joined = *left.asList();
        joined.insert(joined.end(), right.asList()->begin(), right.asList()->end());
        return joined;
    }
    misuse(QStringLiteral("+"), left, right);
}

Value ExpressionArithmetic::subtract(const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        return wrapped(Wide(*left.asInteger()) - Wide(*right.asInteger()));
    }
    if (bothNumbers(left, right)) {
        return real(left) - real(right);
    }
    misuse(QStringLiteral("-"), left, right);
}

Value ExpressionArithmetic::multiply(const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        return wrapped(Wide(*left.asInteger()) * Wide(*right.asInteger()));
    }
    if (bothNumbers(left, right)) {
        return real(left) * real(right);
    }
    misuse(QStringLiteral("*"), left, right);
}

// There is no whole-number case: 7 / 2 gives 3.5, and a zero divisor does not throw but gives an
// infinity or NaN.
Value ExpressionArithmetic::divide(const Value& left, const Value& right) {
    if (bothNumbers(left, right)) {
        return real(left) / real(right);
    }
    misuse(QStringLiteral("/"), left, right);
}

Value ExpressionArithmetic::truncatingDivide(const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        const qint64 divisor = *right.asInteger();
        if (divisor == 0) {
            throw EvaluationError(QStringLiteral("IntegerDivisionByZeroException"));
        }
        // The lowest 64-bit number divided by -1 does not fit and is undefined in C++. Negating by
        // wrapping returns that lowest number itself and is exact for all others.
        if (divisor == -1) {
            return wrapped(Wide(0) - Wide(*left.asInteger()));
        }
        return *left.asInteger() / divisor;
    }
    if (bothNumbers(left, right)) {
        const double quotient = std::trunc(real(left) / real(right));
        // This is 2 to the power 63, the first value past the 64-bit range. The cast below would
        // be undefined beyond the range or for NaN, so such quotients, including those from a zero
        // divisor, throw. An ordinary case is 7.5 ~/ 2: 3.75 is cut to 3.
        constexpr double kLimit = 9.2233720368547758e18;
        if (!std::isfinite(quotient) || std::abs(quotient) >= kLimit) {
            throw EvaluationError(
                QStringLiteral("Unsupported operation: result of ~/ is not a whole number"));
        }
        return static_cast<qint64>(quotient);
    }
    misuse(QStringLiteral("~/"), left, right);
}

Value ExpressionArithmetic::remainder(const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        const qint64 divisor = *right.asInteger();
        if (divisor == 0) {
            throw EvaluationError(QStringLiteral("IntegerDivisionByZeroException"));
        }
        // Either divisor leaves no rest, and answering here keeps the lowest number % -1, which is
        // undefined in C++, from being computed.
        if (divisor == -1 || divisor == 1) {
            return qint64{0};
        }
        const qint64 rest = *left.asInteger() % divisor;
        // C++ gives the rest the sign of the left operand, so a negative one is lifted by the
        // divisor's magnitude: for -7 % 3 the rest is -1 and the result 2, and -7 % -3 gives 2 as
        // well.
        return rest < 0 ? rest + (divisor < 0 ? -divisor : divisor) : rest;
    }
    if (bothNumbers(left, right)) {
        const double divisor = real(right);
        const double rest = std::fmod(real(left), divisor);
        // The same lift for reals: -7.5 % 2 has the rest -1.5 and gives 0.5. A zero divisor makes
        // the rest NaN, which fails the comparison and is returned without an error.
        return rest < 0 ? rest + std::abs(divisor) : rest;
    }
    misuse(QStringLiteral("%"), left, right);
}

// Any symbol other than & and | is taken as ^, so the caller must pass one of the three. A boolean
// paired with a whole number is a misuse.
Value ExpressionArithmetic::bitwise(const QString& symbol, const Value& left, const Value& right) {
    if (bothWhole(left, right)) {
        const qint64 a = *left.asInteger();
        const qint64 b = *right.asInteger();
        return symbol == QLatin1String("&")   ? (a & b)
               : symbol == QLatin1String("|") ? (a | b)
                                              : (a ^ b);
    }
    if (left.asBool() && right.asBool()) {
        const bool a = *left.asBool();
        const bool b = *right.asBool();
        return symbol == QLatin1String("&")   ? (a && b)
               : symbol == QLatin1String("|") ? (a || b)
                                              : (a != b);
    }
    misuse(symbol, left, right);
}

Value ExpressionArithmetic::shift(const QString& symbol, const Value& left, const Value& right) {
    // The kinds are tested first because the count can only be read from a whole number. A
    // negative count is refused like a wrong kind.
    if (!bothWhole(left, right) || *right.asInteger() < 0) {
        misuse(symbol, left, right);
    }
    const qint64 value = *left.asInteger();
    const qint64 count = *right.asInteger();
    if (symbol == QLatin1String("<<")) {
        // C++ leaves shifts by 64 or more undefined, so they are answered directly: zero to the
        // left, and to the right -1 for a negative value or 0 otherwise, as if every bit had moved
        // out.
        return count >= 64 ? qint64{0} : wrapped(Wide(value) << count);
    }
    if (count >= 64) {
        return value < 0 ? qint64{-1} : qint64{0};
    }
    return value >> count;
}

Value ExpressionArithmetic::negate(const Value& operand) {
    // Wrapping again covers the lowest whole number, whose negation is itself.
    if (const qint64* whole = operand.asInteger()) {
        return wrapped(Wide(0) - Wide(*whole));
    }
    if (const double* number = operand.asDecimal()) {
        return -*number;
    }
    misuse(QStringLiteral("-"), operand);
}

Value ExpressionArithmetic::invert(const Value& operand) {
    if (const qint64* whole = operand.asInteger()) {
        return ~*whole;
    }
    misuse(QStringLiteral("~"), operand);
}

bool ExpressionArithmetic::logicalNot(const Value& operand) {
    if (const bool* flag = operand.asBool()) {
        return !*flag;
    }
    misuse(QStringLiteral("!"), operand);
}

// Only a real boolean passes; numbers and texts are not read as true or false. The symbol serves
// the error message alone.
bool ExpressionArithmetic::requireBoolean(const Value& operand, const QString& symbol) {
    if (const bool* flag = operand.asBool()) {
        return *flag;
    }
    misuse(symbol, operand);
}

}  // namespace quillmere
