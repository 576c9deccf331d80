/*
 * Compares the permission with each comma-separated name in an environment variable, ignoring
 * blanks around a name; unset, the variable denies no named permission.
 */
#include "denied_permissions.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace tarnwell::plugins {

bool isPermissionDenied(const std::string& permission) {
    const QByteArray denied = qgetenv("TARNWELL_PERMISSIONS_DENIED");
    for (const QByteArray& name : denied.split(',')) {
        if (name.trimmed().toStdString() == permission) {
            return true;
        }
    }
    return false;
}

}  // namespace tarnwell::plugins
