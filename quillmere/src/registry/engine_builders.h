#pragma once

#include <QHash>
#include <QString>

#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

using BuildersTable = QHash<QString, BuilderFunction>;

// The builders table of every engine registry: the 30 element type keys of form definitions.
class EngineBuilders {
public:
    // Registries copy the table when they are made: rows bound later reach only later forms.
    static const BuildersTable& table();
    // Replaces the row of a type key; the widget layer binds its element kinds before the first
    // engine is made.
    static void bind(const QString& typeKey, BuilderFunction builder);

private:
    static BuildersTable& mutableTable();
};

}  // namespace quillmere
