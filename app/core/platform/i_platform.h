#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

#include "core/utils/date_time.h"
#include "file_open_result.h"

namespace tarnwell {

// The device record that Windows keeps of its edition.
struct WindowsDeviceRecord {
    QString productName;
    QString displayVersion;
};

// The generic device record; on a desktop neither entry is known.
struct GenericDeviceRecord {
    std::optional<QString> brand;
    std::optional<QString> model;
};

struct FileTimes {
    std::optional<DateTime> created;
    std::optional<DateTime> lastWritten;
};

// What the module reads of the operating system. The rules built on it are the same on every
// platform; only these readers differ.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    // The roaming application-data folder of the user.
    virtual QString roamingAppDataFolder() const = 0;
    // A value of the executable's version resource by its sub-block path, such as
    // "\StringFileInfo\040904e4\ProductName"; nothing when absent.
    virtual std::optional<QString> versionResourceValue(const QString& subBlock) const = 0;
    virtual QString executablePath() const = 0;
    virtual FileTimes executableFileTimes() const = 0;
    // Throws Exception when the record cannot be read.
    virtual WindowsDeviceRecord deviceRecord() const = 0;
    virtual GenericDeviceRecord genericDeviceRecord() const = 0;
    // The operating system's lower-case name and the runtime's text of its version.
    virtual QString operatingSystemName() const = 0;
    virtual QString operatingSystemVersion() const = 0;
    virtual std::optional<QString> environmentVariable(const QString& name) const = 0;

    // The application's folder for files that need not last; it exists.
    virtual QString temporaryFolder() const = 0;
    // The user's downloads folder, made when it is missing; nothing when the platform has none
    // or it cannot be made.
    virtual std::optional<QString> downloadsFolder() const = 0;

    // Holds the display awake while on, and lets it blank again when off; a second on holds it
    // once. Answers whether the display is held afterwards; a platform without the facility
    // answers false. Never throws.
    [[nodiscard]] virtual QCoro::Task<bool> setKeepScreenAwake(bool on) const = 0;

    // Opens the file with the application the system associates with its kind. The path goes to
    // the system as the one file to open, never through a command interpreter, so a name may
    // hold any character. An empty path, or one that names no file, is not found.
    virtual FileOpenResult openFileWithApplication(const QString& path) const = 0;
};

}  // namespace tarnwell
