#pragma once

#include <QByteArray>
#include <QString>

namespace quillmere {

// Writes the bytes through a temporary file that replaces the target only when complete, so a
// view never shows half a thumbnail; missing folders are created. False when it fails.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace quillmere
