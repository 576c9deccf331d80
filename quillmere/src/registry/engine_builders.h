#pragma once

#include <QHash>
#include <QString>

#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

using BuildersTable = QHash<QString, BuilderFunction>;

// The builders table of every engine registry: the 30 element type keys of form definitions.
class EngineBuilders {
public:
    static const BuildersTable& table();
};

}  // namespace quillmere
