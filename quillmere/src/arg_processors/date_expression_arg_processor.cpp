/*
 * Turns a date-time, or a text wholly enclosed in "#" marks, into a live DateTime argument. The
 * support and process methods share one helper that strips the marks, so both agree on what counts
 * as an expression. The inner text is tried as a key word, then as an offset, then as a date text,
 * and one that none of them can read yields the current time instead of an error. The separate
 * reading of plain date texts gives nothing in that case.
 */
#include "quillmere/src/arg_processors/date_expression_arg_processor.h"

#include <QRegularExpression>

#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/arg_processors/time_offset.h"

namespace quillmere {

namespace {

// The \z anchor makes the last "#" the very end of the text, so the lazy group still runs up to
// it: "#a#b#" captures "a#b". A line break anywhere in the text prevents a match, and "##" matches
// with an empty expression.
const QRegularExpression& datePattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^#(.*?)#\z)"));
    return pattern;
}

std::optional<QString> dateExpressionOf(const Value& value) {
    const QString* text = ExpressionValues::plainText(value);
    // The length is tested before the pattern runs, so an overlong text is no expression at all,
    // even with both marks.
    if (!text || text->size() > ExpressionLimits::kMaxExpressionLength) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = datePattern().match(*text);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

// Year, month and day offsets pass no time of day, while hour, minute and second offsets keep it
// down to the second. The sum is handed over unnormalised: "+3M" in November asks for month 14,
// which DateTime::local has to carry into the next year. M is months and N is minutes; a unit not
// listed counts as seconds.
DateTime movedDate(const DateTime& now, const TimeOffset& offset) {
    const qint64 amount = offset.amount;
    switch (offset.unit) {
        case 'Y':
            return DateTime::local(now.year() + amount, now.month(), now.day());
        case 'M':
            return DateTime::local(now.year(), now.month() + amount, now.day());
        case 'D':
            return DateTime::local(now.year(), now.month(), now.day() + amount);
        case 'H':
            return DateTime::local(now.year(), now.month(), now.day(), now.hour() + amount,
                                   now.minute(), now.second());
        case 'N':
            return DateTime::local(now.year(), now.month(), now.day(), now.hour(),
                                   now.minute() + amount, now.second());
        default:
            return DateTime::local(now.year(), now.month(), now.day(), now.hour(), now.minute(),
                                   now.second() + amount);
    }
}

}  // namespace

DateExpressionArgProcessor::DateExpressionArgProcessor(Clock clock) : clock_(std::move(clock)) {
}

bool DateExpressionArgProcessor::support(const Value& value) const {
    return value.asDateTime() || dateExpressionOf(value).has_value();
}

ProcessedArg DateExpressionArgProcessor::process(
    OvJsonWidgetRegistry&, const Value& value,
    const std::optional<ListenVariables>& listenVariables) const {
    ListenVariables given = listenVariables.value_or(ListenVariables());
    if (value.asDateTime()) {
        return {value, std::move(given)};
    }
    // Converted to local time because the offsets are worked out on the calendar fields of this
    // value.
    const DateTime now = clock_().toLocal();
    if (const std::optional<QString> expression = dateExpressionOf(value)) {
        return {evaluateDateExpression(*expression, now), std::move(given)};
    }
    // Reached only for a value that support() refuses; it is read as a bare date text, again with
    // now as the fallback.
    return {DateTime::tryParse(value.toText()).value_or(now), std::move(given)};
}

DateTime DateExpressionArgProcessor::evaluateDateExpression(const QString& text,
                                                            const DateTime& now) {
    if (text == QLatin1String("TODAYNOW") || text == QLatin1String("NOW")) {
        return now;
    }
    if (text == QLatin1String("TODAY")) {
        return DateTime::local(now.year(), now.month(), now.day());
    }
    if (const std::optional<TimeOffset> offset = TimeOffset::read(text)) {
        return movedDate(now, *offset);
    }
    return DateTime::tryParse(text).value_or(now);
}

std::optional<DateTime> DateExpressionArgProcessor::readDateText(const QString& text) {
    static const DateTime earliest = DateTime::local(1800);
    static const DateTime latest = DateTime::local(2200);
    const std::optional<DateTime> dateTime = DateTime::tryParse(text);
    // Both bounds are exclusive and compared as instants, so a text with its own UTC offset is
    // judged by the moment it names, not by its written year.
    if (!dateTime || dateTime->microsecondsSinceEpoch() <= earliest.microsecondsSinceEpoch()
        || dateTime->microsecondsSinceEpoch() >= latest.microsecondsSinceEpoch()) {
        return std::nullopt;
    }
    return dateTime;
}

}  // namespace quillmere
