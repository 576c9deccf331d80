#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// The values of one field across a repeater's instances, in the order of its instance numbers,
// without the instances where the field has no value.
class RepeaterValues {
public:
    static ValueList getRepeaterValues(OvJsonWidgetRegistry& registry, const QString& repeaterId,
                                       const QString& fieldName);
    // Only the instances where the filter, with "$repeater." standing for the instance, is true.
    static ValueList filterRepeaterValues(OvJsonWidgetRegistry& registry, const QString& repeaterId,
                                          const QString& fieldName, const QString& filter);
};

}  // namespace quillmere
