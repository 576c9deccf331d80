#pragma once

#include <QString>

#include "business_data_wrapper.h"

namespace tarnwell {

// One page of a dataset download as the server sends it; only data is read after decoding.
template <typename T>
struct BusinessDataApiResponse {
    QString version;
    int statusCode = 0;
    QString message;
    BusinessDataWrapper<T> data;
};

}  // namespace tarnwell
