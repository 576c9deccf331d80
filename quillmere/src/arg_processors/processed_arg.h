#pragma once

#include <QString>

#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// Names of value-store entries whose change should make an argument be evaluated again.
using ListenVariables = OrderedSet<QString>;

// An argument after processing, with the listen variables met on the way.
struct ProcessedArg {
    Value value;
    ListenVariables listenVariables;
};

}  // namespace quillmere
