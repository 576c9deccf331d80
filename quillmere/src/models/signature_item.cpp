/*
 * Builds a signature item from its map, reading both members through MemberReader under the keys
 * path and createdDate.
 */
#include "quillmere/src/models/signature_item.h"

#include "quillmere/src/core/member_reader.h"

namespace quillmere {

SignatureItem SignatureItem::fromJson(const ValueMap& map) {
    return SignatureItem(MemberReader::text(map, QStringLiteral("path")),
                         MemberReader::dateTime(map, QStringLiteral("createdDate")));
}

}  // namespace quillmere
