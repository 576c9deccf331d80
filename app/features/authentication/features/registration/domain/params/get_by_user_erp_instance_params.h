#pragma once

#include <QtGlobal>

namespace tarnwell {

// A user's registration with one ERP instance, by local row ids.
struct GetByUserErpInstanceParams {
    qint64 userId = 0;
    qint64 erpInstanceId = 0;

    bool operator==(const GetByUserErpInstanceParams&) const = default;
};

}  // namespace tarnwell
