/*
 * Reads and writes the demo's files and reports what went wrong as a message in the returned
 * value. Both readers start with readText() and pass its message on; after that they check only
 * the outer shape of the content, not the elements or answers inside. Writing serialises first and
 * touches the disk only once that has succeeded.
 */
#include "form_demo_files.h"

#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

#include "quillmere/src/core/value.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere::formdemo {

std::expected<QString, QString> FormDemoFiles::readText(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::unexpected(path + QStringLiteral(": no such file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(path + QStringLiteral(": cannot be read: ") + file.errorString());
    }
    return QString::fromUtf8(file.readAll());
}

std::expected<QString, QString> FormDemoFiles::readDefinition(const QString& path) {
    std::expected<QString, QString> text = readText(path);
    if (!text) {
        return text;
    }
    // The false argument turns parse exceptions off: bad text gives a discarded value, which is
    // tested next.
    const nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(text->toStdString(), nullptr, false);
    if (json.is_discarded()) {
        return std::unexpected(path + QStringLiteral(": the definition is not JSON"));
    }
    if (!json.is_object()) {
        return std::unexpected(path + QStringLiteral(": the definition's root is not an element"));
    }
    // contains() has to come first, because operator[] on a const object requires the key to
    // exist.
    if (!json.contains("type") || !json["type"].is_string()) {
        return std::unexpected(path
                               + QStringLiteral(": the root element's \"type\" is not a text"));
    }
    return text;
}

std::expected<ValueMap, QString> FormDemoFiles::readAnswers(const QString& path) {
    const std::expected<QString, QString> text = readText(path);
    if (!text) {
        return std::unexpected(text.error());
    }
    const std::optional<Value> decoded = Serialiser::deSerialize(*text);
    if (!decoded) {
        return std::unexpected(path + QStringLiteral(": the answers are not JSON"));
    }
    // Points into decoded, which ends with this function, so the map is returned as a copy.
    const ValueMap* answers = decoded->asMap();
    if (!answers) {
        return std::unexpected(path
                               + QStringLiteral(": the answers are not a stored form (not a map)"));
    }
    return *answers;
}

std::expected<void, QString> FormDemoFiles::writeAnswers(const QString& path,
                                                         const ValueMap& answers) {
    QString text;
    try {
        text = Serialiser::serialize(answers);
    } catch (const std::exception& error) {
        return std::unexpected(QStringLiteral("The answers cannot be written: ")
                               + QString::fromUtf8(error.what()));
    }
    // QSaveFile collects the text in a temporary file that commit() puts in the target's place. A
    // return before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return std::unexpected(path + QStringLiteral(": cannot be written: ") + file.errorString());
    }
    return {};
}

}  // namespace quillmere::formdemo
