/*
 * Turns a display format into ready ICU formatters once, in the constructor, and reuses them for
 * each value written. Each part between bars is looked up as a skeleton, else taken as a pattern,
 * else quoted as literal text. Writing copies the value's own fields into a GMT calendar, and the
 * formatters work in GMT too, so no offset comes between them.
 */
#include "quillmere/src/core/date_pattern_format.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <QSet>
#include <cfloat>

#include "quillmere/src/core/icu_text.h"

namespace quillmere {

namespace {

const icu::Locale& enNzLocale() {
    static const icu::Locale locale("en", "NZ");
    return locale;
}

// The skeletons a display format may name, as the definitions' authors know them.
const QSet<QString>& namedSkeletons() {
    static const QSet<QString> names = {
        "d",      "E",          "EEEE",  "LLL",   "LLLL",  "M",         "Md",     "MEd",
        "MMM",    "MMMd",       "MMMEd", "MMMM",  "MMMMd", "MMMMEEEEd", "QQQ",    "QQQQ",
        "y",      "yM",         "yMd",   "yMEd",  "yMMM",  "yMMMd",     "yMMMEd", "yMMMM",
        "yMMMMd", "yMMMMEEEEd", "yQQQ",  "yQQQQ", "H",     "Hm",        "Hms",    "j",
        "jm",     "jms",        "jmv",   "jmz",   "jz",    "m",         "ms",     "s"};
    return names;
}

// ICU reads a doubled apostrophe as one, so o'clock becomes 'o''clock' and prints as it was.
QString quotedDateLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Returns null when ICU refuses the pattern, which tells the constructor to try the quoted text
// instead.
std::unique_ptr<icu::SimpleDateFormat> makeDateFormat(const QString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcuText(pattern), enNzLocale(), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // Fields are set in GMT from the value's own fields, so the zone never shifts them.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    return format;
}

}  // namespace

// Defined here so that the header needs no ICU; the destructor must therefore follow this
// definition.
struct DatePatternFormat::Piece {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

// The exact, case-sensitive name decides: yMd is looked up in the locale, while dd/MM/yyyy gives
// none and stays a pattern.
std::optional<QString> DatePatternFormat::skeletonPattern(const QString& skeleton) {
    if (!namedSkeletons().contains(skeleton)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(enNzLocale(), status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    const icu::UnicodeString pattern = generator->getBestPattern(toIcuText(skeleton), status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return fromIcuText(pattern);
}

DatePatternFormat::DatePatternFormat(const QString& format) {
    const QStringList texts = format.split(QLatin1Char('|'));
    for (const QString& text : texts) {
        const QString pattern = skeletonPattern(text).value_or(text);
        auto piece = std::make_unique<Piece>();
        piece->format = makeDateFormat(pattern);
        if (!piece->format) {
            piece->format = makeDateFormat(quotedDateLiteral(text));
        }
        pieces_.push_back(std::move(piece));
    }
}

DatePatternFormat::~DatePatternFormat() = default;

QString DatePatternFormat::format(const DateTime& value) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone("GMT"), enNzLocale(), status);
    if (U_FAILURE(status)) {
        return QString();
    }
    // The proleptic Gregorian calendar, as stored answers count days.
    calendar.setGregorianChange(-DBL_MAX, status);
    // Clears the current time the calendar starts with, so only the fields set below count.
    calendar.clear();
    const int year = value.year();
    // The extended year runs through zero and below without an era, so year 0 is 1 BC.
    calendar.set(UCAL_EXTENDED_YEAR, year);
    // ICU counts months from 0: March, 3 in the value, is set as 2.
    calendar.set(UCAL_MONTH, value.month() - 1);
    calendar.set(UCAL_DATE, value.day());
    calendar.set(UCAL_HOUR_OF_DAY, value.hour());
    calendar.set(UCAL_MINUTE, value.minute());
    calendar.set(UCAL_SECOND, value.second());
    calendar.set(UCAL_MILLISECOND, value.millisecond());
    QStringList written;
    for (const std::unique_ptr<Piece>& piece : pieces_) {
        if (!piece->format) {
            continue;
        }
        icu::UnicodeString text;
        icu::FieldPosition position;
        piece->format->format(calendar, text, position);
        written.append(fromIcuText(text));
    }
    // With dd/MM/yyyy|HH:mm, 5 March 2024 at 09:07 gives 05/03/2024 09:07.
    return written.join(QLatin1Char(' '));
}

}  // namespace quillmere
