/*
 * Converts a file answer between object, JSON map and JSON text, and takes its path apart.
 * fromString parses the text to a map and hands it to fromJson; toString goes the other way
 * through toJson. That virtual map also decides equality, so a subclass that extends it changes
 * its text and its comparison together. compact works on the map alone and needs no FileItem.
 */
#include "quillmere/src/models/file_item.h"

#include <typeinfo>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

// Pads with zeros on the left: 7 at width 3 gives "007".
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// An absent separator counts as -1, so a bare file name starts at 0. In "a/b\c.jpg" the later
// separator, at 3, wins and the name starts at 4.
qsizetype fileNameStart(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

}  // namespace

FileItem::FileItem(QString path, DateTime createdDate)
    : path_(std::move(path)), createdDate_(createdDate) {
}

bool FileItem::looksLikeOne(const ValueMap& map) {
    return map.contains(QStringLiteral("path")) && map.contains(QStringLiteral("createdDate"));
}

FileItem FileItem::fromJson(const ValueMap& map) {
    if (!looksLikeOne(map)) {
        return FileItem(QString(), DateTime::now());
    }
    return FileItem(MemberReader::text(map, QStringLiteral("path")),
                    MemberReader::dateTime(map, QStringLiteral("createdDate")));
}

FileItem FileItem::fromString(const QString& text) {
    return fromJson(Serialiser::deSerializeData(text));
}

Value FileItem::compact(const QString& fieldName, const ValueMap& map, int repIndex,
                        std::vector<MediaFile>& mediaFiles) {
    const QString path = MemberReader::text(map, QStringLiteral("path"));
    const QString name = fileNameOf(path);
    ValueMap reference{{QStringLiteral("name"), name}, {QStringLiteral("fieldName"), fieldName}};
    // Index 0 is a real instance and is written; a negative index means that the file belongs to
    // no repeater instance.
    if (repIndex >= 0) {
        reference.insert(QStringLiteral("index"), repIndex);
    }
    reference.insert(QStringLiteral("createdDate"), map.value(QStringLiteral("createdDate")));
    // The name and fieldName equal those in the reference, which ties the two together; only this
    // entry carries the full path.
    mediaFiles.push_back({name, fieldName, path});
    return reference;
}

QString FileItem::generateFileName(const QString& extension, const DateTime& now) {
    const DateTime local = now.toLocal();
    return digits(local.year(), 4) + digits(local.month(), 2) + digits(local.day(), 2)
           + QLatin1Char('_') + digits(local.hour(), 2) + digits(local.minute(), 2)
           + digits(local.second(), 2) + digits(local.millisecond(), 3) + QLatin1Char('.')
           + extension;
}

QString FileItem::fileNameOf(const QString& path) {
    return path.mid(fileNameStart(path));
}

ValueMap FileItem::toJson() const {
    return {{QStringLiteral("path"), path_}, {QStringLiteral("createdDate"), createdDate_}};
}

std::optional<Value> FileItem::jsonForm() const {
    return toJson();
}

bool FileItem::equals(const Value& other) const {
    const auto* item = other.as<FileItem>();
    return item && *item == *this;
}

QString FileItem::toString() const {
    return Serialiser::serialize(toJson());
}

bool FileItem::operator==(const FileItem& other) const {
    // typeid gives the dynamic type here, so a subclass object never equals a plain FileItem, even
    // with the same map.
    return typeid(*this) == typeid(other) && toJson() == other.toJson();
}

QString FileItem::replaceInFileName(const QString& path, const QString& from, const QString& to) {
    const qsizetype start = fileNameStart(path);
    // Searching from the start of the file name leaves folders alone: in "img/img_1.jpg",
    // replacing "img" with "pic" gives "img/pic_1.jpg".
    const qsizetype found = path.indexOf(from, start);
    if (found < 0) {
        return path;
    }
    return path.left(found) + to + path.mid(found + from.size());
}

// A bare file name gives an empty text. Both helpers cut at the same position, so folderOf
// followed by fileNameOf rebuilds the path.
QString FileItem::folderOf(const QString& path) {
    return path.left(fileNameStart(path));
}

}  // namespace quillmere
