#pragma once

#include <QString>
#include <memory>

#include "quillmere/src/core/number.h"

namespace quillmere {

// Writes numbers with a decimal-format pattern ("#" optional digit, "0" required digit, "."
// decimal point, "," grouping), always with a point and a comma whatever the machine's locale.
// Rounding beyond the pattern's decimals is half-even.
class DecimalPatternFormat final {
public:
    // A pattern the format rejects gives the fallback pattern instead, which must be valid.
    DecimalPatternFormat(const QString& pattern, const QString& fallbackPattern);
    ~DecimalPatternFormat();
    DecimalPatternFormat(const DecimalPatternFormat&) = delete;
    DecimalPatternFormat& operator=(const DecimalPatternFormat&) = delete;

    QString format(const Number& number) const;
    // The pattern in force groups digits, so its texts hold commas.
    bool groupsDigits() const { return groupsDigits_; }
    // Whether the given pattern was taken (else the fallback is in force).
    bool usesPattern() const { return usesPattern_; }

private:
    struct Icu;
    std::unique_ptr<Icu> icu_;
    bool groupsDigits_ = false;
    bool usesPattern_ = false;
};

}  // namespace quillmere
