#include "api_geometry.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// The text form of a JSON member: a text as it stands, anything else as JSON would write it.
QString memberText(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return QStringLiteral("null");
    }
    return found->is_string() ? found->get<QString>() : QString::fromStdString(found->dump());
}

}  // namespace

ApiGeometry ApiGeometry::fromJson(const Json& json) {
    const Json& coordinates = json::requireArray(json, "coordinates");
    return {typeOf(json), coordinates};
}

GeometryType ApiGeometry::typeOf(const Json& json) {
    return geometryTypeFromName(memberText(json, "type"));
}

Json ApiGeometry::toJson() const {
    return Json{{"type", geometryTypeName(type)}, {"coordinates", coordinates}};
}

}  // namespace tarnwell
