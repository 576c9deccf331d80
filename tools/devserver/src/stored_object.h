#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// One object of the object store: its bytes and the headers it was put with.
struct StoredObject {
    std::shared_ptr<const std::string> body;
    std::string contentType;
    std::string contentDisposition;
    // The body's MD5 in hexadecimal, without the quotes of the ETag header.
    std::string etag;
    std::chrono::sys_seconds lastModified;

    // Bucket, key, size and headers, without the body.
    Json describe(const std::string& bucket, const std::string& key) const;
};

}  // namespace tarnwell::devserver
