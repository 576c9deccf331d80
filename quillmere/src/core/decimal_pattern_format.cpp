/*
 * Turns numbers into text through ICU. The constructor compiles the given pattern, or the fallback
 * when that one fails, and throws when neither compiles, so a finished object holds a working
 * formatter. format() then only runs it. ICU's types stay behind the Icu struct, out of the
 * header.
 */
#include "quillmere/src/core/decimal_pattern_format.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <stdexcept>

#include "quillmere/src/core/icu_text.h"

namespace quillmere {

namespace {

std::unique_ptr<icu::DecimalFormat> makeDecimalFormat(const QString& pattern) {
    if (pattern.isEmpty()) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The root locale's symbols: a point for decimals, a comma for grouping.
    icu::DecimalFormatSymbols symbols(icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    auto format = std::make_unique<icu::DecimalFormat>(toIcuText(pattern), symbols, status);
    return U_FAILURE(status) ? nullptr : std::move(format);
}

}  // namespace

struct DecimalPatternFormat::Icu {
    std::unique_ptr<icu::DecimalFormat> format;
};

DecimalPatternFormat::DecimalPatternFormat(const QString& pattern, const QString& fallbackPattern)
    : icu_(std::make_unique<Icu>()) {
    icu_->format = makeDecimalFormat(pattern);
    // Taken before the fallback is tried: afterwards the format is set whichever pattern won.
    usesPattern_ = icu_->format != nullptr;
    if (!icu_->format) {
        icu_->format = makeDecimalFormat(fallbackPattern);
    }
    if (!icu_->format) {
        throw std::logic_error("The fallback number pattern must be valid");
    }
    groupsDigits_ = icu_->format->isGroupingUsed();
}

// Defined here, where Icu is complete; unique_ptr cannot delete a type that is only declared.
DecimalPatternFormat::~DecimalPatternFormat() = default;

QString DecimalPatternFormat::format(const Number& number) const {
    icu::UnicodeString written;
    // Whole numbers bypass double, whose 53-bit precision would turn 9007199254740993 into
    // 9007199254740992.
    if (number.isWhole()) {
        icu_->format->format(static_cast<int64_t>(number.whole()), written);
    } else {
        icu_->format->format(number.toDouble(), written);
    }
    return fromIcuText(written);
}

}  // namespace quillmere
