/*
 * Reads and writes a file's EXIF tags through Exiv2, using bare tag names where Exiv2 wants a
 * group as well. Reading drops the group from each tag; writing finds it again by trying the known
 * groups in turn. Both start from openImage, and both turn Exiv2's errors into std::runtime_error.
 */
#include "quillmere/src/core/exif_file.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <exiv2/exiv2.hpp>
#include <stdexcept>

namespace quillmere {

namespace {

// The groups of the image's own tags, searched in this order for a bare tag name; the embedded
// thumbnail's tags are not the photo's.
constexpr std::array<const char*, 4> kTagGroups = {"Image", "Photo", "GPSInfo", "Iop"};

bool isIntegral(Exiv2::TypeId type) {
    switch (type) {
        case Exiv2::unsignedByte:
        case Exiv2::unsignedShort:
        case Exiv2::unsignedLong:
        case Exiv2::signedByte:
        case Exiv2::signedShort:
        case Exiv2::signedLong:
            return true;
        default:
            return false;
    }
}

// Opening only recognises the format; readMetadata must follow before exifData holds anything. The
// caller owns the image.
Exiv2::Image::AutoPtr openImage(const QString& path) {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    return image;
}

// Relies on the ExifKey constructor throwing for a name its group lacks, so the first group that
// accepts the name wins: Orientation is found in Image, while ExposureTime is taken from Photo if
// Image does not know it.
std::optional<Exiv2::ExifKey> keyFor(const QString& tagName) {
    for (const char* group : kTagGroups) {
        try {
            return Exiv2::ExifKey(std::string("Exif.") + group + "." + tagName.toStdString());
        } catch (const Exiv2::AnyError&) {
            // Not a tag of this group.
        }
    }
    return std::nullopt;
}

bool isImageTag(const Exiv2::Exifdatum& datum) {
    const std::string group = datum.groupName();
    return std::ranges::any_of(kTagGroups, [&group](const char* name) { return group == name; });
}

}  // namespace

ValueMap ExifFile::readAttributes(const QString& path) {
    try {
        const Exiv2::Image::AutoPtr image = openImage(path);
        ValueMap attributes;
        for (const Exiv2::Exifdatum& datum : image->exifData()) {
            const QString name = QString::fromStdString(datum.tagName());
            // Without the group two tags can share a name; the first one in the file's data is
            // kept.
            if (!isImageTag(datum) || attributes.contains(name)) {
                continue;
            }
            // An integral tag with several components has no single number, so it goes through
            // toString like the other types.
            if (isIntegral(datum.typeId()) && datum.count() == 1) {
                attributes.insert(name, static_cast<qint64>(datum.toLong(0)));
            } else {
                attributes.insert(name, QString::fromStdString(datum.toString()));
            }
        }
        return attributes;
    } catch (const Exiv2::AnyError& error) {
        throw std::runtime_error(std::string("Cannot read EXIF data: ") + error.what());
    }
}

void ExifFile::writeAttributes(const QString& path, const ValueMap& attributes) {
    try {
        const Exiv2::Image::AutoPtr image = openImage(path);
        // A copy of all the tags the file has, so those not named in attributes survive the write.
        Exiv2::ExifData data = image->exifData();
        for (const auto& [name, value] : attributes) {
            const std::optional<Exiv2::ExifKey> key = keyFor(name);
            if (!key) {
                // Thrown before anything is written, so one unknown name leaves the whole file
                // untouched. The handler below is for Exiv2's errors and lets this one through.
                throw std::runtime_error("Unknown EXIF tag: " + name.toStdString());
            }
            data[key->key()] = value.toText().toStdString();
        }
        image->setExifData(data);
        image->writeMetadata();
    } catch (const Exiv2::AnyError& error) {
        throw std::runtime_error(std::string("Cannot write EXIF data: ") + error.what());
    }
}

}  // namespace quillmere
