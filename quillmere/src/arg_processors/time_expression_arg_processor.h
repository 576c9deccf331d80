#pragma once

#include "quillmere/src/arg_processors/clock.h"
#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// A time of day, or a text that is wholly "#_time expression_#": TODAY, NOW, an offset such as
// +2H or -45S from now, or a clock text. Plain texts that merely look like times, such as an
// option value 09:00, are left alone.
class TimeExpressionArgProcessor final : public IArgProcessor {
public:
    explicit TimeExpressionArgProcessor(Clock clock = systemClock());

    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;

    // Reads the clock; hours and minutes that an offset moves are not brought back into range.
    TimeOfDay evaluateTimeExpression(const QString& text) const;
    // A clock text's hour and minute, else the fallback.
    static TimeOfDay parseOrDefault(const Value& value, TimeOfDay fallback);
    // A text of two hour digits, a colon and two minute digits that reads as a time: the reading
    // of the values that expect a time.
    static std::optional<TimeOfDay> readClockText(const QString& text);

private:
    Clock clock_;
};

}  // namespace quillmere
