/*
 * Finds a column by SQL name in the snapshot's own definition; the returned reference is valid
 * only as long as the snapshot lives.
 */
#include "table_snapshot.h"

#include <stdexcept>

namespace tarnwell {

const ColumnDefinition& TableSnapshot::column(const QString& name) const {
    const int index = definition_.indexOf(name);
    if (index < 0) {
        throw std::logic_error("No column " + name.toStdString() + " in the snapshot of "
                               + definition_.name.toStdString());
    }
    return definition_.columns[static_cast<size_t>(index)];
}

}  // namespace tarnwell
