#pragma once

#include <QByteArray>
#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// An HTTP answer: its status and its body, decoded from JSON (null when empty).
struct HttpResponse {
    int statusCode = 0;
    Json body;
    QByteArray rawBody;
};

}  // namespace tarnwell
