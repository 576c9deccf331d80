#pragma once

#include <QString>

namespace quillmere::testing {

// A form with a site, a start time and a repeater of trees, as stored after a save (repeater
// bookkeeping and a property included, keys in no particular order)...
inline const QString kWorkedExampleStored = QStringLiteral(R"({
    "trees^!repeaterState": {"maxCount": 5, "defaultCount": 1},
    "trees[1].species": {"value": "rimu", "text": "Rimu", "caption": ""},
    "site~!visible": true,
    "site": "North",
    "trees[0].species": {"value": "kauri", "text": "Kauri", "caption": ""},
    "start": "9:5",
    "trees[0].photo": {"path": "/media/7/photos/20240305_140709123.jpg",
                       "createdDate": "2024-03-05T14:07:09.123",
                       "isAnnotated": null, "orignalPhotoItemPath": null}
})");

// ...and as the server takes it.
inline const QString kWorkedExampleServer = QStringLiteral(
    R"({"site":"North","start":"9:5","trees":[{"photo":{"name":"20240305_140709123.jpg",)"
    R"("fieldName":"photo","index":0,"createdDate":"2024-03-05T14:07:09.123"},"species":"kauri"},)"
    R"({"species":"rimu"}]})");

// The server form read back into value-store keys; the photo's media reference stays the
// answer of its question.
inline const QString kWorkedExampleFlattened = QStringLiteral(
    R"({"site":"North","start":"9:5","trees[0].photo":{"name":"20240305_140709123.jpg",)"
    R"("fieldName":"photo","index":0,"createdDate":"2024-03-05T14:07:09.123"},)"
    R"("trees[0].species":"kauri","trees[1].species":"rimu","trees^!repeaterIndexes":[0,1]})");

}  // namespace quillmere::testing
