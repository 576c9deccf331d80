/*
 * Works out where the sign-in web view keeps its data, and creates that folder. path() joins a
 * shared root and a fixed tail, and prepare() makes the folder and sets its permissions. The
 * environment and the rule are passed in, so the paths of one platform can be worked out on
 * another.
 */
#include "oauth_client/web_view_data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

namespace tarnwell::oauth {

WebViewDataFolder::Rule WebViewDataFolder::nativeRule() {
#ifdef Q_OS_WIN
    return Rule::Windows;
#else
    return Rule::Linux;
#endif
}

WebViewDataFolder::EnvironmentLookup WebViewDataFolder::processEnvironment() {
    return [](const QString& name) -> std::optional<QString> {
        const QByteArray key = name.toUtf8();
        // Keeps an unset variable, which gives nothing, apart from one set to empty text, which
        // gives that text.
        if (!qEnvironmentVariableIsSet(key.constData())) {
            return std::nullopt;
        }
        return qEnvironmentVariable(key.constData());
    };
}

WebViewDataFolder::WebViewDataFolder(EnvironmentLookup environment, Rule rule,
                                     QString linuxDataRoot)
    : environment_(std::move(environment)), rule_(rule), linuxDataRoot_(std::move(linuxDataRoot)) {
}

QString WebViewDataFolder::sharedRoot() const {
    // Asked first under both rules; when it is set, neither SystemDrive nor linuxDataRoot_ is
    // used.
    if (auto allUsers = environment_(QStringLiteral("ALLUSERSPROFILE"))) {
        return *allUsers;
    }
    if (rule_ == Rule::Windows) {
        const QString drive =
            environment_(QStringLiteral("SystemDrive")).value_or(QStringLiteral("C:"));
        return drive + QStringLiteral("\\ProgramData");
    }
    return linuxDataRoot_.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               : linuxDataRoot_;
}

QString WebViewDataFolder::path() const {
    const QString tail = rule_ == Rule::Windows ? QStringLiteral("\\Orvale\\webview\\")
                                                : QStringLiteral("/Orvale/webview/");
    return sharedRoot() + tail;
}

QString WebViewDataFolder::prepare() const {
    const QString folder = path();
    if (!QDir().mkpath(folder)) {
        throw std::runtime_error("The sign-in web view's data folder cannot be created");
    }
    // Runs after mkpath because the folder must exist, and on each call, since mkpath also
    // succeeds for a folder already there. The owner needs the execute bit to enter it.
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        throw std::runtime_error("The sign-in web view's data folder cannot be made private");
    }
    return folder;
}

}  // namespace tarnwell::oauth
