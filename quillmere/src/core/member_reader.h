#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// Typed reads of a map's members for the answer models' readers. A member of the wrong type
// throws TypeError; texts include revived values, which give back the text they were read from.
class MemberReader {
public:
    static QString text(const ValueMap& map, const QString& key);
    // Empty text when the member is absent or null.
    static QString textOrEmpty(const ValueMap& map, const QString& key);
    static std::optional<QString> optionalText(const ValueMap& map, const QString& key);
    static std::optional<bool> optionalBool(const ValueMap& map, const QString& key);
    static bool boolean(const ValueMap& map, const QString& key);
    static DateTime dateTime(const ValueMap& map, const QString& key);
    static qint64 integer(const ValueMap& map, const QString& key);
    static double decimal(const Value& value);
    static const ValueMap& map(const Value& value);
    static const ValueList& list(const Value& value);

private:
    [[noreturn]] static void fail(const Value& value, const char* expected, const QString& key);
};

}  // namespace quillmere
