#pragma once

#include "quillmere/src/functions/function_table.h"

namespace quillmere {

// The thirteen named functions of the table; most give a callback for an element's event, which
// reads the registry and its arguments when it runs. A view context they read from the store is
// an EngineObject<std::shared_ptr<IFunctionHost>>.
class NamedFunctions {
public:
    static void addNamedFunctions(FunctionTable& table);

    static inline const QString kCustomTextStyle = QStringLiteral("customTextStyle");
    static inline const QString kCustomSize = QStringLiteral("customSize");
};

}  // namespace quillmere
