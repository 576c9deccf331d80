#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// A PutObject that did not succeed: the store's refusal or the transport's error. Its text
// names the HTTP status and the store's error code and message, never a header value or the
// credentials.
class S3Exception : public Exception {
public:
    using Exception::Exception;
};

}  // namespace tarnwell
