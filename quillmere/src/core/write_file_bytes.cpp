/*
 * Creates the target's folder, then writes and commits; after a short write the commit is skipped,
 * which leaves an existing target unchanged.
 */
#include "quillmere/src/core/write_file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quillmere {

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace quillmere
