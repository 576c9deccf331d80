/*
 * Recognises a media reference by its exact members and wraps it as a file item with an empty path
 * and the reference's own date.
 */
#include "quillmere/src/models/media_reference_item.h"

namespace quillmere {

namespace {

const QString kName = QStringLiteral("name");
const QString kFieldName = QStringLiteral("fieldName");
const QString kIndex = QStringLiteral("index");
const QString kCreatedDate = QStringLiteral("createdDate");

DateTime createdDateOf(const ValueMap& reference) {
    const Value created = reference.value(kCreatedDate);
    if (const DateTime* revived = created.asDateTime()) {
        return *revived;
    }
    const QString* text = created.asText();
    // A missing or unreadable date falls back to the epoch instead of throwing.
    return (text ? DateTime::tryParse(*text) : std::nullopt)
        .value_or(DateTime::fromMicrosecondsSinceEpoch(0, true));
}

}  // namespace

// The base is initialised before the member, so the date is read before reference is moved from.
MediaReferenceItem::MediaReferenceItem(ValueMap reference)
    : FileItem(QString(), createdDateOf(reference)), reference_(std::move(reference)) {
}

bool MediaReferenceItem::looksLikeOne(const ValueMap& map) {
    // The exact count rejects maps with extra members.
    const qsizetype members = map.contains(kIndex) ? 4 : 3;
    return map.size() == members && map.value(kName).asText() && map.value(kFieldName).asText()
           && map.value(kCreatedDate).asText()
           && (!map.contains(kIndex) || map.value(kIndex).asInteger());
}

}  // namespace quillmere
