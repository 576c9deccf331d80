/*
 * Reads a date typed the New Zealand way with ICU and returns it as a local date. Each thread
 * builds one formatter and calendar on first use and keeps them. The text is parsed to an instant
 * in GMT, and the calendar, also in GMT, splits that instant back into year, month and day.
 */
#include "quillmere/src/core/lenient_date_reader.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace quillmere {

namespace {

// The fields are read in GMT: the date is then taken as a local date of the process's zone,
// which ICU would otherwise fix when it first looks.
struct EnNzDateFormat {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::unique_ptr<icu::Calendar> calendar;

    // ICU calls do nothing once status holds a failure, so one check at the end covers the steps
    // before it. format is set last: while it is null, setup failed and readEnNz gives nothing.
    EnNzDateFormat() {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("en", "NZ");
        const std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            return;
        }
        const icu::UnicodeString pattern =
            generator->getBestPattern(icu::UnicodeString(u"yMd"), status);
        auto made = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        // The calendar takes ownership of the zone it is given, hence the clone of ICU's shared
        // GMT object. Its zone must match the formatter's, or midnight could fall on the
        // neighbouring day.
        calendar.reset(
            icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
        if (U_FAILURE(status) || !calendar) {
            return;
        }
        // Out-of-range fields roll over instead of failing: 31/02/2024 reads as 2 March 2024.
        made->setLenient(true);
        made->setTimeZone(*icu::TimeZone::getGMT());
        format = std::move(made);
    }
};

}  // namespace

std::optional<DateTime> LenientDateReader::readEnNz(const QString& text) {
    // Parsing changes the formatter's and calendar's inner state, so threads must not share them.
    thread_local EnNzDateFormat reader;
    const QString trimmed = text.trimmed();
    if (!reader.format || trimmed.isEmpty()) {
        return std::nullopt;
    }
    const icu::UnicodeString input(reinterpret_cast<const UChar*>(trimmed.utf16()),
                                   static_cast<int32_t>(trimmed.size()));
    icu::ParsePosition position(0);
    const UDate parsed = reader.format->parse(input, position);
    // The whole text must be used up; otherwise a date followed by other words would pass.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    reader.calendar->setTime(parsed, status);
    const int year = reader.calendar->get(UCAL_EXTENDED_YEAR, status);
    // ICU counts months from 0.
    const int month = reader.calendar->get(UCAL_MONTH, status) + 1;
    const int day = reader.calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return DateTime::local(year, month, day);
}

}  // namespace quillmere
