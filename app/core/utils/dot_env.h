#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace tarnwell {

// The environment file: one key=value a line, as dotenv files are written (comments, export,
// quotes, $name references to earlier keys). The first value of a key wins.
class DotEnv {
public:
    static constexpr const char* kFileName = ".env";
    static constexpr const char* kApiBaseUrl = "api_base_url";
    static constexpr const char* kBuildId = "build_id";

    static QHash<QString, QString> parse(const QString& text);

    // The process-wide values, loaded once at start-up.
    static DotEnv& instance();

    // Replaces the values with those of the file; a missing or empty file throws Exception.
    void load(const QString& path);
    void loadFromText(const QString& text);
    bool isLoaded() const { return loaded_; }
    std::optional<QString> value(const QString& key) const;

private:
    QHash<QString, QString> values_;
    bool loaded_ = false;
};

}  // namespace tarnwell
