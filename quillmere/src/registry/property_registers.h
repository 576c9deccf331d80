#pragma once

#include "quillmere/src/registry/property_register.h"

namespace quillmere {

// The property registers every element kind uses.
class PropertyRegisters {
public:
    // The validation message; empty means no error.
    static PropertyRegister<QString> error(RegistryField field) {
        return PropertyRegister<QString>(std::move(field), QStringLiteral("error"), QString());
    }
    // The user has changed the value.
    static PropertyRegister<bool> changed(RegistryField field) {
        return PropertyRegister<bool>(std::move(field), QStringLiteral("changed"), false);
    }
    // A collapsible group is open; open is the default and is not stored.
    static PropertyRegister<bool> expanded(RegistryField field) {
        return PropertyRegister<bool>(std::move(field), QStringLiteral("expanded"), true);
    }
};

}  // namespace quillmere
