/*
 * Answers the platform queries on Linux from Qt's standard paths and system information, from the
 * environment and from two text files. Both files are opened again at each query, so a changed
 * file shows at the next call. A version file that cannot be opened gives no value, whereas an
 * os-release file that cannot be opened throws. Keeping the screen awake uses the version lookup
 * for the product's name, then passes each request to one inhibitor that later calls reuse.
 */
#include "linux_platform.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include "core/error/exception.h"
#include "core/error/format_exception.h"
#include "core/utils/json_reader.h"
#include "screen_saver_inhibitor.h"

namespace tarnwell {

namespace {

// The one string table the build writes; other sub-blocks are absent.
const QString kStringTable = QStringLiteral("\\StringFileInfo\\040904e4\\");

// Strips one pair of matching quotes, single or double: "a b" in quotes becomes a b, while a
// mismatched pair stays. The size check keeps a value that is a single quote character from
// counting as both its opening and its closing quote.
QString unquoted(QString value) {
    if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\''))
        && value.endsWith(value.front())) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// With an empty version path the QCoreApplication must already exist, because the program's folder
// is asked of it here and not at the first read.
LinuxPlatform::LinuxPlatform(QString versionInfoFile, QString osReleaseFile)
    : versionInfoFile_(versionInfoFile.isEmpty()
                           ? QCoreApplication::applicationDirPath() + "/data/version_info.json"
                           : std::move(versionInfoFile)),
      osReleaseFile_(osReleaseFile.isEmpty() ? QStringLiteral("/etc/os-release")
                                             : std::move(osReleaseFile)) {
}

QString LinuxPlatform::roamingAppDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Uses what follows the table's prefix as the JSON key, so "\StringFileInfo\040904e4\ProductName"
// reads "ProductName". A file that opens but holds something other than an object throws instead
// of counting as absent.
std::optional<QString> LinuxPlatform::versionResourceValue(const QString& subBlock) const {
    if (!subBlock.startsWith(kStringTable)) {
        return std::nullopt;
    }
    QFile file(versionInfoFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        // Like an executable without a version resource.
        return std::nullopt;
    }
    const Json table = json::parse(QString::fromUtf8(file.readAll()));
    if (!table.is_object()) {
        throw FormatException(QStringLiteral("The version information is not a JSON object"));
    }
    // The temporary UTF-8 array lives until the end of this full expression, so the key pointer
    // stays valid during the lookup.
    return json::stringOrNull(table, subBlock.mid(kStringTable.size()).toUtf8().constData());
}

QString LinuxPlatform::executablePath() const {
    return QCoreApplication::applicationFilePath();
}

FileTimes LinuxPlatform::executableFileTimes() const {
    const QFileInfo executable(executablePath());
    FileTimes times;
    // Not every file system records a birth time; an invalid one leaves the field empty.
    if (executable.birthTime().isValid()) {
        times.created = fromQDateTime(executable.birthTime());
    }
    if (executable.lastModified().isValid()) {
        times.lastWritten = fromQDateTime(executable.lastModified());
    }
    return times;
}

// Reads the os-release lines and keeps two of their values. A key that does not occur leaves its
// field empty, and a repeated key takes its last value.
WindowsDeviceRecord LinuxPlatform::deviceRecord() const {
    QFile file(osReleaseFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("The device record %1 cannot be read").arg(osReleaseFile_));
    }
    WindowsDeviceRecord record;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splits at the first equals sign, so a value may contain more of them: NAME="A=B" gives
        // the key NAME and, once unquoted, the value A=B.
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(equals)).trimmed();
        const QString value = unquoted(QString::fromUtf8(line.mid(equals + 1)).trimmed());
        // Keys are compared whole, so PRETTY_NAME and VERSION_ID do not match.
        if (key == QLatin1String("NAME")) {
            record.productName = value;
        } else if (key == QLatin1String("VERSION")) {
            record.displayVersion = value;
        }
    }
    return record;
}

QString LinuxPlatform::operatingSystemName() const {
    return QSysInfo::kernelType().toLower();
}

QString LinuxPlatform::operatingSystemVersion() const {
    // Joins the system's display name and the kernel release, in the form "Name 1.0 (kernel
    // 6.1.0)".
    return QSysInfo::prettyProductName() + QStringLiteral(" (kernel ") + QSysInfo::kernelVersion()
           + QLatin1Char(')');
}

std::optional<QString> LinuxPlatform::environmentVariable(const QString& name) const {
    const QByteArray key = name.toUtf8();
    // A variable that is set but empty counts as set and comes back as an empty text, not as
    // nothing.
    if (!qEnvironmentVariableIsSet(key.constData())) {
        // Linux has no folder shared by all users that a user may write; the user's data
        // folder stands in for Windows' ProgramData.
        if (name == QLatin1String("ALLUSERSPROFILE")) {
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        }
        return std::nullopt;
    }
    return qEnvironmentVariable(key.constData());
}

QString LinuxPlatform::temporaryFolder() const {
    return QDir::tempPath();
}

std::optional<QString> LinuxPlatform::downloadsFolder() const {
    // A variable that is set but empty does not fall back to the standard location; the empty
    // folder is turned away below.
    const QString folder = qEnvironmentVariableIsSet("XDG_DOWNLOAD_DIR")
                               ? qEnvironmentVariable("XDG_DOWNLOAD_DIR")
                               : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A fresh account often has no Downloads folder yet; an export is to land there all the same.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        return std::nullopt;
    }
    return folder;
}

QCoro::Task<bool> LinuxPlatform::setKeepScreenAwake(bool on) const {
    // Later calls go through the same object, so switching off reaches the inhibitor that was
    // switched on. The name found at the first call stays in use.
    if (!inhibitor_) {
        QString applicationName = QCoreApplication::applicationName();
        try {
            applicationName = versionResourceValue(kStringTable + QStringLiteral("ProductName"))
                                  .value_or(applicationName);
        } catch (const Exception&) {
            // A broken version file costs the screensaver the product's name, nothing more.
        }
        inhibitor_ =
            std::make_shared<ScreenSaverInhibitor>(applicationName, QDBusConnection::sessionBus());
    }
    // Held for the call: the platform may be replaced while it waits.
    const std::shared_ptr<ScreenSaverInhibitor> inhibitor = inhibitor_;
    co_return co_await inhibitor->setInhibited(on);
}

FileOpenResult LinuxPlatform::openFileWithApplication(const QString& path) const {
    // A folder is answered as not found, while a symbolic link to a file passes, since isFile
    // follows links.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return FileOpenResult::fileNotFound;
    }
    // A file address carries the path percent-encoded, so the opener gets it as one argument.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? FileOpenResult::done
                                                                : FileOpenResult::error;
}

}  // namespace tarnwell
