/*
 * Turns a text of the form #_..._# into a time of day, based on the injected clock. The support
 * check and process both extract the inner text with the same helper, then evaluation tries the
 * keywords for the present, an offset, and finally a plain time. Whatever cannot be read falls
 * back to the current time, and no listen variables are ever collected.
 */
#include "quillmere/src/arg_processors/time_expression_arg_processor.h"

#include <QRegularExpression>

#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/arg_processors/time_offset.h"
#include "quillmere/src/registry/converters/time_of_day_value_converter.h"

namespace quillmere {

namespace {

const QRegularExpression& timePattern() {
    // The inner text may be empty but cannot hold a line feed, and \z refuses one after the
    // closing mark. From #_NOW_# the capture is NOW.
    static const QRegularExpression pattern(QStringLiteral(R"(^#_(.*?)_#\z)"));
    return pattern;
}

std::optional<QString> timeExpressionOf(const Value& value) {
    const QString* text = ExpressionValues::plainText(value);
    // The length is tested before the pattern runs, so an overlong text is not treated as a time
    // expression at all.
    if (!text || text->size() > ExpressionLimits::kMaxExpressionLength) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = timePattern().match(*text);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

}  // namespace

TimeExpressionArgProcessor::TimeExpressionArgProcessor(Clock clock) : clock_(std::move(clock)) {
}

bool TimeExpressionArgProcessor::support(const Value& value) const {
    return value.asTimeOfDay() || timeExpressionOf(value).has_value();
}

ProcessedArg TimeExpressionArgProcessor::process(
    OvJsonWidgetRegistry&, const Value& value,
    const std::optional<ListenVariables>& listenVariables) const {
    ListenVariables given = listenVariables.value_or(ListenVariables());
    if (value.asTimeOfDay()) {
        return {value, std::move(given)};
    }
    if (const std::optional<QString> expression = timeExpressionOf(value)) {
        return {evaluateTimeExpression(*expression), std::move(given)};
    }
    // Reached only for a value that support would refuse, when process is called directly.
    const DateTime now = clock_().toLocal();
    return {parseOrDefault(value, TimeOfDay(now.hour(), now.minute())), std::move(given)};
}

TimeOfDay TimeExpressionArgProcessor::evaluateTimeExpression(const QString& text) const {
    // One reading of the clock serves the whole evaluation, so hour, minute and second belong to
    // the same instant.
    const DateTime now = clock_().toLocal();
    const TimeOfDay current(now.hour(), now.minute());
    if (text == QLatin1String("TODAYNOW") || text == QLatin1String("NOW")
        || text == QLatin1String("TODAY")) {
        return current;
    }
    const std::optional<TimeOffset> offset = TimeOffset::read(text);
    if (!offset) {
        return parseOrDefault(text, current);
    }
    // Year, month and day offsets move the date alone, which a time of day does not carry.
    if (offset->unit == 'Y' || offset->unit == 'M' || offset->unit == 'D') {
        return current;
    }
    const qint64 hours = now.hour() + (offset->unit == 'H' ? offset->amount : 0);
    // Seconds matter only through the whole minutes they fill: at 10:20:50 an S offset of 15 makes
    // 65, which adds one minute and gives 10:21.
    const qint64 seconds = now.second() + (offset->unit == 'S' ? offset->amount : 0);
    const qint64 minutes = now.minute() + (offset->unit == 'N' ? offset->amount : 0) + seconds / 60;
    return TimeOfDay(static_cast<int>(hours), static_cast<int>(minutes));
}

TimeOfDay TimeExpressionArgProcessor::parseOrDefault(const Value& value, TimeOfDay fallback) {
    return TimeOfDayValueConverter::parseTimeOfDay(value).value_or(fallback);
}

std::optional<TimeOfDay> TimeExpressionArgProcessor::readClockText(const QString& text) {
    // Two digits are required on each side, so 09:30 goes on to the converter and 9:30 gives none.
    static const QRegularExpression clock(QStringLiteral(R"(^\d\d:\d\d\z)"));
    if (!clock.match(text).hasMatch()) {
        return std::nullopt;
    }
    return TimeOfDayValueConverter().parseValue(text);
}

}  // namespace quillmere
