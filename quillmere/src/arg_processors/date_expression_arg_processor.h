#pragma once

#include "quillmere/src/arg_processors/clock.h"
#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// A date-time, or a text that is wholly "#date expression#": TODAY, NOW, an offset such as
// -1D or +2H from now, or an ISO 8601 text. Plain texts that merely look like dates are left
// alone, so option values and captions such as 20001231 stay texts.
class DateExpressionArgProcessor final : public IArgProcessor {
public:
    explicit DateExpressionArgProcessor(Clock clock = systemClock());

    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;

    static DateTime evaluateDateExpression(const QString& text, const DateTime& now);
    // An ISO 8601 text strictly between 1800 and 2200 (local time): the reading of the values
    // that expect a date.
    static std::optional<DateTime> readDateText(const QString& text);

private:
    Clock clock_;
};

}  // namespace quillmere
