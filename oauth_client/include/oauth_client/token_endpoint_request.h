#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "oauth_client/form_encoding.h"

namespace tarnwell::oauth {

// One POST to the token endpoint: the body's fields in their order and the headers.
struct TokenEndpointRequest {
    QString url;
    FormFields body;
    std::vector<std::pair<QByteArray, QByteArray>> headers{
        {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")},
        {QByteArrayLiteral("Content-Type"),
         QByteArrayLiteral("application/x-www-form-urlencoded")}};
};

}  // namespace tarnwell::oauth
