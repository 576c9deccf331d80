#pragma once

#include <QString>
#include <expected>

#include "quillmere/src/core/value_map.h"

namespace quillmere::formdemo {

// The demo's input files, checked before the engine sees them; each fault gives a message that
// names the file.
class FormDemoFiles {
public:
    // The definition's text: a readable file holding a JSON object whose "type" is a text.
    static std::expected<QString, QString> readDefinition(const QString& path);
    // Stored answers: the serialiser's text of a map.
    static std::expected<ValueMap, QString> readAnswers(const QString& path);
    // The serialiser's text of the answers, written whole or not at all.
    static std::expected<void, QString> writeAnswers(const QString& path, const ValueMap& answers);

private:
    static std::expected<QString, QString> readText(const QString& path);
};

}  // namespace quillmere::formdemo
