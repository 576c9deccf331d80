#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace tarnwell {

// Whether a part's current answers differ from its stored ones. Both texts are read as the
// engine reads stored answers (empty or broken text is an empty map, date and time texts are
// revived on both sides), and the top-level entries whose key holds "~" are engine bookkeeping
// that takes no part. Values compare by kind and value: 1 and 1.0 differ, lists in order, maps
// in any key order, a null entry against a missing one differs.
bool formDataDiffers(const QString& current, const QString& stored);

// The same rule over values already read; "~" keys are dropped only at the top level of maps.
bool answersDiffer(const quillmere::ValueMap& current, const quillmere::ValueMap& stored);

}  // namespace tarnwell
