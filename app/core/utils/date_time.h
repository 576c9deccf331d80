#pragma once

#include <QDateTime>
#include <QString>

#include "quillmere/src/core/date_time.h"

namespace tarnwell {

// The module's date-time value is the forms engine's; its rules are stated there.
using DateTime = quillmere::DateTime;

// DateTime::tryParse of the text; a text it cannot read throws FormatException
// "Invalid date format <text>".
DateTime parseDateTime(const QString& text);

// The same instant, to the millisecond; UTC stays UTC and every other kind of zone becomes local.
DateTime fromQDateTime(const QDateTime& value);
// The same instant, to the millisecond (rounded down), in UTC or in local time.
QDateTime toQDateTime(const DateTime& value);

}  // namespace tarnwell
