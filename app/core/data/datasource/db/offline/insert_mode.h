#pragma once

#include <QString>

namespace tarnwell {

// How an insert meets a row that breaks a uniqueness constraint.
enum class InsertMode {
    insert,
    insertOrReplace,
    insertOrAbort,
    insertOrFail,
    insertOrIgnore,
    insertOrRollback,
    replace,
};

QString insertVerb(InsertMode mode);

}  // namespace tarnwell
