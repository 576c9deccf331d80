/*
 * Reads and writes a file's EXIF attributes by path, turning the engine's values into JSON and
 * back. Plug-in failures pass through as the error callDevicePlugin throws.
 */
#include "exif_service.h"

#include "device_plugin_call.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

const std::string kExifChannel = "tarnwell/metadata_exif";

}  // namespace

QCoro::Task<quillmere::ValueMap> ExifService::readAttributes(QString path) {
    const std::string method = "readAttributes";
    Json arguments{{"path", path.toStdString()}};
    const Json attributes = co_await callDevicePlugin(kExifChannel, method, std::move(arguments));
    const quillmere::Value read = quillmere::Value::fromJson(attributes);
    // The pointer belongs to read, so the map is copied out. An answer that is not a map gives an
    // empty one, not an error.
    const quillmere::ValueMap* map = read.asMap();
    quillmere::ValueMap found = map ? *map : quillmere::ValueMap();
    co_return found;
}

QCoro::Task<void> ExifService::writeAttributes(QString path, quillmere::ValueMap attributes) {
    const std::string method = "writeAttributes";
    Json arguments{{"path", path.toStdString()},
                   {"attributes", quillmere::Serialiser::toJson(quillmere::Value(attributes))}};
    co_await callDevicePlugin(kExifChannel, method, std::move(arguments));
}

}  // namespace tarnwell
