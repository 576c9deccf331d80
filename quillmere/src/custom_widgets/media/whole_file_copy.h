#pragma once

#include <QCoroTask>
#include <QString>

namespace quillmere {

// Copies a file so that the target is either whole or absent: the bytes go to a temporary file
// in the target's folder (made when missing), renamed to the target once all are written; an
// existing target is replaced. Throws std::runtime_error with the reason, leaving no target.
void copyFileWhole(const QString& source, const QString& target);
// The same on a worker thread.
[[nodiscard]] QCoro::Task<void> copyFileWholeOffThread(QString source, QString target);

}  // namespace quillmere
