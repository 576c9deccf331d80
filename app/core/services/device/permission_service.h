/*
 * Declares a check for one permission and a request for several at once, whose result is keyed by
 * permission.
 */
#pragma once

#include "quillmere/src/core/i_permissions.h"

namespace tarnwell {

// The platform's permissions from the permissions plug-in ("tarnwell/permissions").
class PermissionService final : public quillmere::IPermissions {
public:
    [[nodiscard]] QCoro::Task<quillmere::PermissionStatus> check(
        quillmere::Permission permission) override;
    [[nodiscard]] QCoro::Task<std::map<quillmere::Permission, quillmere::PermissionStatus>> request(
        std::vector<quillmere::Permission> permissions) override;

    // The name under which the plug-in knows the permission, in questions and answers alike.
    static std::string nameOf(quillmere::Permission permission);
};

}  // namespace tarnwell
