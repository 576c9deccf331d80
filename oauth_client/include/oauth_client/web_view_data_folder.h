#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarnwell::oauth {

// The sign-in web view's own data folder, below the machine's shared data folder. On Windows
// that is "ALLUSERSPROFILE", else "SystemDrive" (or "C:") and "\ProgramData"; Linux has neither
// variable, so there the user's data folder stands in when "ALLUSERSPROFILE" is not set.
class WebViewDataFolder {
public:
    using EnvironmentLookup = std::function<std::optional<QString>(const QString& name)>;
    enum class Rule { Windows, Linux };

    static Rule nativeRule();
    static EnvironmentLookup processEnvironment();

    // linuxDataRoot: the Linux rule's folder without "ALLUSERSPROFILE"; empty takes the user's
    // generic data location.
    explicit WebViewDataFolder(EnvironmentLookup environment = processEnvironment(),
                               Rule rule = nativeRule(), QString linuxDataRoot = {});

    // With a trailing separator; nothing is created.
    QString path() const;
    // Creates the folder with its missing parents and makes it readable by the user alone (it
    // holds the sign-in cookies). Throws std::runtime_error when either fails.
    QString prepare() const;

private:
    QString sharedRoot() const;

    EnvironmentLookup environment_;
    Rule rule_;
    QString linuxDataRoot_;
};

}  // namespace tarnwell::oauth
