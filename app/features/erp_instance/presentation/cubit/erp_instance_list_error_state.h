#pragma once

#include <QString>

namespace tarnwell {

// The list operation gave a failure, with its message.
struct ErpInstanceListErrorState {
    QString message;

    bool operator==(const ErpInstanceListErrorState&) const = default;
};

}  // namespace tarnwell
