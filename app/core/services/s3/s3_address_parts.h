#pragma once

#include <QString>

namespace tarnwell {

// What a server hands out to name an object, checked before it goes into an address: none of
// it may reach another bucket, host or path, whatever a client or store makes of dot segments.
class S3AddressParts {
public:
    // An object key or file name: not empty, no leading "/", and no segment between slashes
    // that is empty, "." or "..".
    static bool isPlainPath(const QString& path);
    // Letters, digits, ".", "-" and "_", and neither "." nor ".." alone.
    static bool isPlainBucket(const QString& bucket);
    // Lower-case letters, digits and "-".
    static bool isPlainRegion(const QString& region);
};

}  // namespace tarnwell
