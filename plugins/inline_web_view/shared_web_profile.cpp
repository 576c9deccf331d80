/*
 * Finds or makes the web engine profile of a data folder. The application object's children serve
 * as the register: a profile is looked up there by object name, and a new one joins them under
 * that name. No static map is kept, so nothing here has to be shared between libraries.
 */
#include "inline_web_view/shared_web_profile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <stdexcept>

namespace tarnwell::plugins {

namespace {

const QString kNamePrefix = QStringLiteral("tarnwell.webProfile:");

// Brings spellings of one folder together: "/a/b/../c/" and "/a/c" both give "/a/c". Links are not
// resolved.
QString canonicalFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Profiles are told apart by their storage name; the folder's digest keeps one per folder.
QString storageNameFor(const QString& folder) {
    return QStringLiteral("tarnwell-")
           + QString::fromLatin1(
               QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

QWebEngineProfile* SharedWebProfile::forFolder(const QString& userDataFolder) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        throw std::logic_error("The web view needs the application object");
    }
    const QString folder = canonicalFolder(userDataFolder);
    const QString name = kNamePrefix + folder;
    for (QObject* child : application->children()) {
        auto* profile = qobject_cast<QWebEngineProfile*>(child);
        if (profile != nullptr && profile->objectName() == name) {
            return profile;
        }
    }
    auto* profile = new QWebEngineProfile(storageNameFor(folder), application);
    // The search above compares this name; without it the next call would make a second profile on
    // the same storage.
    profile->setObjectName(name);
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    return profile;
}

}  // namespace tarnwell::plugins
