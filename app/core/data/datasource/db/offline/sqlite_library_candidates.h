#pragma once

#include <QStringList>

namespace tarnwell {

// The SQLite libraries the module tries, by full path: the SQLCipher build beside the module.
QStringList sqliteLibraryCandidates();

}  // namespace tarnwell
