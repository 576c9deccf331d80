/*
 * Renders an object's metadata as JSON. The size is read through body, which must not be null;
 * bucket and key come from the caller because the object does not hold them.
 */
#include "stored_object.h"

#include "dataset_clock.h"

namespace tarnwell::devserver {

Json StoredObject::describe(const std::string& bucket, const std::string& key) const {
    return Json{{"bucket", bucket},
                {"key", key},
                {"size", body->size()},
                {"etag", etag},
                {"contentType", contentType},
                {"contentDisposition", contentDisposition},
                {"lastModified", DatasetClock::isoText(lastModified.time_since_epoch().count())}};
}

}  // namespace tarnwell::devserver
