/*
 * Turns the EXIF data of an image into a JSON object and back, through Exiv2. Both directions
 * start in openImage, which rules out missing files and formats without EXIF. A small table gives
 * some attributes a name, a check and a conversion of their own; other attributes go by their bare
 * tag name, with the stored type deciding their form. Writing edits a copy of the image's data and
 * hands it back only once each attribute has been converted, so a refused value changes nothing on
 * disk. Exiv2's exceptions end here as Error values.
 */
#include "exif_attributes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <exiv2/exiv2.hpp>
#include <optional>
#include <string_view>

namespace tarnwell::plugins {

namespace {

using channel::Json;
using Error = ExifAttributes::Error;

// The groups of the image's own tags, searched in this order for a bare tag name; the embedded
// thumbnail's tags are not the photo's.
constexpr std::array<const char*, 4> kTagGroups = {"Image", "Photo", "GPSInfo", "Iop"};

// Decides how namedValue checks and stores a value and how namedJson reads it back. A byte and a
// whole differ only in the stored type, an unsigned byte or a short.
enum class Kind { latitudeRef, longitudeRef, degrees, rational, byte, whole };

// One row ties the JSON name to the full Exiv2 key, so the same table serves reading (by key) and
// writing (by name).
struct NamedAttribute {
    std::string_view name;
    const char* key;
    Kind kind;
    // Rationals are stored to this fraction; degrees keep their seconds to it.
    uint32_t denominator = 1;
    // The upper limit, itself allowed, of the number kinds; the lower one is 0. The reference
    // kinds do not use it.
    double largest = 0;
};

// The largest value times the denominator must fit 32 bits, since rationalOf casts the product: an
// altitude of 1e6 at 1000 gives 1,000,000,000, under the limit of 4,294,967,295.
constexpr std::array<NamedAttribute, 8> kNamed = {{
    {"gpsLatitudeRef", "Exif.GPSInfo.GPSLatitudeRef", Kind::latitudeRef},
    {"gpsLatitude", "Exif.GPSInfo.GPSLatitude", Kind::degrees, 10000, 90},
    {"gpsLongitudeRef", "Exif.GPSInfo.GPSLongitudeRef", Kind::longitudeRef},
    {"gpsLongitude", "Exif.GPSInfo.GPSLongitude", Kind::degrees, 10000, 180},
    {"gpsAltitude", "Exif.GPSInfo.GPSAltitude", Kind::rational, 1000, 1e6},
    {"gpsAltitudeRef", "Exif.GPSInfo.GPSAltitudeRef", Kind::byte, 1, 1},
    {"gpsImgDirection", "Exif.GPSInfo.GPSImgDirection", Kind::rational, 100, 360},
    {"Orientation", "Exif.Image.Orientation", Kind::whole, 1, 65535},
}};

// The pointer leads into the constant table and so stays valid. Null means that the name is to be
// tried as a plain tag; the match is exact, including case.
const NamedAttribute* namedByName(std::string_view name) {
    const auto found = std::ranges::find(kNamed, name, &NamedAttribute::name);
    return found == kNamed.end() ? nullptr : &*found;
}

// Compares the whole key with its group, so a tag of the same name in another group is not taken
// for the named attribute.
const NamedAttribute* namedByKey(std::string_view key) {
    const auto found = std::ranges::find_if(
        kNamed, [key](const NamedAttribute& named) { return key == named.key; });
    return found == kNamed.end() ? nullptr : &*found;
}

// The types whose single value is answered as a JSON number; rationals, texts and undefined data
// go out as text.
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

// Besides the thumbnail, this keeps out the makers' own note groups, which are not in the list
// either.
bool isImageTag(const Exiv2::Exifdatum& datum) {
    const std::string group = datum.groupName();
    return std::ranges::any_of(kTagGroups, [&group](const char* name) { return group == name; });
}

// The key's constructor throws for a name its group does not know, so the attempts themselves are
// the lookup, and the first group that accepts the name wins.
std::optional<Exiv2::ExifKey> tagKey(const std::string& tagName) {
    for (const char* group : kTagGroups) {
        try {
            return Exiv2::ExifKey(std::string("Exif.") + group + "." + tagName);
        } catch (const Exiv2::AnyError&) {
            // Not a tag of this group.
        }
    }
    // No group knew the name; write then refuses it.
    return std::nullopt;
}

Error badValue(const std::string& name, const char* expected) {
    return {"bad_arguments", "\"" + name + "\" takes " + expected};
}

// Opens the image for its metadata, or says why not.
std::expected<Exiv2::Image::AutoPtr, Error> openImage(const QString& path) {
    // A folder is not a file either, so it gets the same answer as a missing path.
    if (!QFileInfo(path).isFile()) {
        return std::unexpected(Error{"file_not_found", "No file at " + path.toStdString()});
    }
    // Exiv2 opens the file by its bytes in the system's file name encoding, which need not be the
    // UTF-8 used in the messages.
    const std::string file = QFile::encodeName(path).toStdString();
    try {
        // Exiv2 recognises BMP and GIF but keeps no EXIF for them; none means that the content was
        // not recognised at all.
        const int type = Exiv2::ImageFactory::getType(file);
        if (type == Exiv2::ImageType::none || type == Exiv2::ImageType::bmp
            || type == Exiv2::ImageType::gif) {
            return std::unexpected(
                Error{"unsupported", "The file's format holds no EXIF attributes here"});
        }
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file);
        // Opening alone loads no metadata: without this call the EXIF data would look empty, and a
        // write would start from nothing.
        image->readMetadata();
        return image;
    } catch (const Exiv2::AnyError& error) {
        return std::unexpected(Error{"exif_failed", std::string("Cannot read: ") + error.what()});
    }
}

// A rational of the number to the fraction.
Exiv2::URational rationalOf(double value, uint32_t denominator) {
    // Rounds to the nearest step: 12.3456 at 1000 becomes 12346/1000. The value must not be
    // negative, which namedValue has checked.
    return {static_cast<uint32_t>(std::lround(value * denominator)), denominator};
}

// Splits decimal degrees into three rationals. With a denominator of 10000, 52.5163 gives 52/1,
// then 0.5163 * 60 = 30.978 gives 30/1, and 0.978 * 60 = 58.68 gives 586800/10000.
Exiv2::URationalValue degreesValue(double degrees, uint32_t denominator) {
    double whole = std::floor(degrees);
    double minutes = std::floor((degrees - whole) * 60);
    double seconds =
        std::round(((degrees - whole) * 60 - minutes) * 60 * denominator) / denominator;
    // Rounding can lift the seconds to a full 60, which has to be carried: 10.9999999999 first
    // gives 10, 59 and 60, then 10, 60 and 0, and after the next step 11, 0 and 0.
    if (seconds >= 60) {
        seconds -= 60;
        minutes += 1;
    }
    // Must follow the carry of the seconds, which may have just made the minutes 60. The result
    // stays within the limit, as a value just under 180 becomes 180 at most.
    if (minutes >= 60) {
        minutes -= 60;
        whole += 1;
    }
    Exiv2::URationalValue value;
    value.value_.push_back(rationalOf(whole, 1));
    value.value_.push_back(rationalOf(minutes, 1));
    value.value_.push_back(rationalOf(seconds, denominator));
    return value;
}

// The value to store for a named attribute, or why it cannot be.
std::expected<Exiv2::Value::AutoPtr, Error> namedValue(const NamedAttribute& named,
                                                       const Json& value) {
    const std::string name(named.name);
    switch (named.kind) {
        case Kind::latitudeRef:
        case Kind::longitudeRef: {
            const char* allowed = named.kind == Kind::latitudeRef ? "NS" : "EW";
            // The length is tested before the first character is read, so an empty text is refused
            // without looking into it. Lower case is refused too.
            if (!value.is_string() || value.get<std::string>().size() != 1
                || std::string_view(allowed).find(value.get<std::string>()[0])
                       == std::string_view::npos) {
                return std::unexpected(badValue(
                    name, named.kind == Kind::latitudeRef ? "\"N\" or \"S\"" : "\"E\" or \"W\""));
            }
            // With its terminating NUL, as EXIF counts a reference: two bytes.
            return Exiv2::Value::AutoPtr(
                new Exiv2::AsciiValue(value.get<std::string>() + std::string(1, '\0')));
        }
        case Kind::degrees:
        case Kind::rational: {
            // NaN needs the finite test: it compares false with both limits and would pass them.
            if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0
                || value.get<double>() > named.largest) {
                return std::unexpected(badValue(name, "a number from 0 to its largest"));
            }
            if (named.kind == Kind::degrees) {
                return Exiv2::Value::AutoPtr(new Exiv2::URationalValue(
                    degreesValue(value.get<double>(), named.denominator)));
            }
            return Exiv2::Value::AutoPtr(
                new Exiv2::URationalValue(rationalOf(value.get<double>(), named.denominator)));
        }
        case Kind::byte:
        case Kind::whole: {
            // A number written as 1.0 is not an integer and is refused. For a whole, the limit of
            // 65535 is what keeps the cast to 16 bits below from losing anything.
            if (!value.is_number_integer() || value.get<int64_t>() < 0
                || value.get<double>() > named.largest) {
                return std::unexpected(badValue(name, "a whole number in its range"));
            }
            if (named.kind == Kind::whole) {
                return Exiv2::Value::AutoPtr(
                    new Exiv2::UShortValue(static_cast<uint16_t>(value.get<int64_t>())));
            }
            // The value parses decimal text, so the number 1 goes in as "1" and is stored as the
            // byte 1, not as the character's code.
            Exiv2::Value::AutoPtr byte = Exiv2::Value::create(Exiv2::unsignedByte);
            byte->read(std::to_string(value.get<int64_t>()));
            return byte;
        }
    }
    // Each kind returns above; this only gives the function an end for a value outside the
    // enumeration.
    return std::unexpected(badValue(name, "a value"));
}

// A tag's text, as EXIF reads it into the tag's own type.
std::expected<std::string, Error> tagText(const std::string& name, const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<int64_t>());
    }
    if (value.is_number_float()) {
        return value.dump();
    }
    // Booleans, null, arrays and objects end up here, so null does not remove a tag.
    return std::unexpected(badValue(name, "a text or a number"));
}

// In double precision: the library's own conversion gives a float.
double numberOf(const Exiv2::Rational& rational) {
    // A zero denominator counts as 0, because the infinity or NaN of a division has no form in
    // JSON.
    return rational.second == 0 ? 0.0 : double(rational.first) / double(rational.second);
}

// The way back from namedValue. The two integer kinds leave the switch and share the last return.
Json namedJson(const NamedAttribute& named, const Exiv2::Exifdatum& datum) {
    switch (named.kind) {
        case Kind::latitudeRef:
        case Kind::longitudeRef: {
            std::string text = datum.toString();
            // Cuts at the first NUL, so that a stored terminator does not reach the caller;
            // without one, nothing is erased.
            text.erase(std::ranges::find(text, '\0'), text.end());
            return text;
        }
        case Kind::degrees: {
            double degrees = 0;
            // Adds degrees, minutes / 60 and seconds / 3600: 52, 30 and 58.68 give 52 + 0.5 +
            // 0.0163 = 52.5163. Missing parts count as 0 and parts after the third are ignored.
            for (long part = 0; part < std::min(datum.count(), 3L); ++part) {
                degrees += numberOf(datum.toRational(part)) / std::pow(60.0, double(part));
            }
            return degrees;
        }
        case Kind::rational:
            return numberOf(datum.toRational(0));
        case Kind::byte:
        case Kind::whole:
            break;
    }
    return static_cast<int64_t>(datum.toLong(0));
}

}  // namespace

std::expected<Json, Error> ExifAttributes::read(const QString& path) {
    auto image = openImage(path);
    if (!image) {
        return std::unexpected(image.error());
    }
    try {
        Json attributes = Json::object();
        for (const Exiv2::Exifdatum& datum : (*image)->exifData()) {
            if (!isImageTag(datum)) {
                continue;
            }
            const NamedAttribute* named = namedByKey(datum.key());
            const std::string name = named ? std::string(named->name) : datum.tagName();
            // Two groups may hold a tag of the same name, while the object has one place for it:
            // the first in the image's order stays.
            if (attributes.contains(name)) {
                continue;
            }
            if (named) {
                attributes[name] = namedJson(*named, datum);
            } else if (isIntegral(datum.typeId()) && datum.count() == 1) {
                attributes[name] = static_cast<int64_t>(datum.toLong(0));
            } else {
                // Several integers also come here and are answered as one text, such as "8 8 8"
                // for three components.
                attributes[name] = datum.toString();
            }
        }
        return attributes;
    } catch (const Exiv2::AnyError& error) {
        return std::unexpected(Error{"exif_failed", std::string("Cannot read: ") + error.what()});
    }
}

// Tags that the map does not name keep their values, because the edit starts from the image's
// current data.
std::expected<void, Error> ExifAttributes::write(const QString& path, const Json& attributes) {
    if (!attributes.is_object()) {
        return std::unexpected(Error{"bad_arguments", "The attributes are a map of names"});
    }
    auto image = openImage(path);
    if (!image) {
        return std::unexpected(image.error());
    }
    // Marked read-only counts, also for a user whom the system would let write it.
    const QFileInfo file(path);
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // A file of mode 0444 has none of these bits and is refused even for root, for whom the first
    // test alone would pass.
    if (!file.isWritable() || !(file.permissions() & writeBits)) {
        return std::unexpected(Error{"access_denied", "The file is read-only"});
    }
    try {
        // Every value is checked before the file is touched.
        Exiv2::ExifData data = (*image)->exifData();
        for (const auto& [name, value] : attributes.items()) {
            if (const NamedAttribute* named = namedByName(name)) {
                auto stored = namedValue(*named, value);
                if (!stored) {
                    return std::unexpected(stored.error());
                }
                // The index operator adds the tag when the image lacks it; the value takes the
                // place of the old one together with its type.
                data[named->key] = **stored;
                continue;
            }
            const std::optional<Exiv2::ExifKey> key = tagKey(name);
            auto text = tagText(name, value);
            // Tested before the text's own error, so an unknown name is reported as such even when
            // its value is wrong too.
            if (!key) {
                return std::unexpected(Error{"bad_arguments", "Unknown EXIF tag: " + name});
            }
            if (!text) {
                return std::unexpected(text.error());
            }
            // Parses the text into the type that the datum has or, for a new one, its tag's
            // default type; a result other than 0 means that the text did not fit.
            if (data[key->key()].setValue(*text) != 0) {
                return std::unexpected(badValue(name, "a value of its tag's kind"));
            }
        }
        (*image)->setExifData(data);
        (*image)->writeMetadata();
        return {};
    } catch (const Exiv2::AnyError& error) {
        return std::unexpected(Error{"exif_failed", std::string("Cannot write: ") + error.what()});
    }
}

}  // namespace tarnwell::plugins
