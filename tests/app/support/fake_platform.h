/*
 * Answers questions about the platform from public fields, which a test may change between calls.
 * Version strings are stored under the full sub-block path that versionResourceValue() is asked
 * for. Keeping the screen awake and opening files have no real effect: both note their argument
 * and answer from the fields.
 */
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "core/error/exception.h"
#include "core/platform/i_platform.h"

namespace tarnwell::testing {

// A platform whose version resource, folders and device record a test sets.
class FakePlatform : public IPlatform {
public:
    // The last four hex digits are the code page: 04e4 is 1252, and 04b0 below is 1200.
    static inline const QString kEnglish1252 = QStringLiteral("040904e4");
    static inline const QString kEnglishUnicode = QStringLiteral("040904b0");

    // Sets a string of the version resource in one of its string tables.
    void setVersionString(const QString& key, const QString& value,
                          const QString& table = kEnglish1252) {
        // The key "ProductName" in the default table is stored as
        // \StringFileInfo\040904e4\ProductName. The same key in the other table is a separate
        // entry, while setting it again in one table replaces the value.
        versionStrings.insert(QStringLiteral("\\StringFileInfo\\%1\\%2").arg(table, key), value);
    }

    QString roamingAppDataFolder() const override { return roamingFolder; }
    std::optional<QString> versionResourceValue(const QString& subBlock) const override {
        // The match is exact, letter case included, so a differently spelled path finds nothing.
        auto found = versionStrings.constFind(subBlock);
        return found == versionStrings.constEnd() ? std::nullopt : std::optional(*found);
    }
    QString executablePath() const override { return executable; }
    FileTimes executableFileTimes() const override { return fileTimes; }
    WindowsDeviceRecord deviceRecord() const override {
        // Without a record set by the test this throws, which lets a test play a failing device
        // query.
        if (!device) {
            throw Exception(QStringLiteral("no device record"));
        }
        return *device;
    }
    GenericDeviceRecord genericDeviceRecord() const override { return {}; }
    QString operatingSystemName() const override { return QStringLiteral("windows"); }
    QString operatingSystemVersion() const override { return QStringLiteral("10.0"); }
    std::optional<QString> environmentVariable(const QString&) const override {
        return std::nullopt;
    }
    QString temporaryFolder() const override { return temporary; }
    std::optional<QString> downloadsFolder() const override { return downloads; }
    // Records every call; answers whether the display is held, which only succeeds while
    // keepAwakeAvailable.
    QCoro::Task<bool> setKeepScreenAwake(bool on) const override {
        keepAwakeCalls.push_back(on);
        // The answer is the held state, not whether the call worked, so switching off gives false
        // as well.
        keptAwake = on && keepAwakeAvailable;
        co_return keptAwake;
    }

    // Records every path; answers what the test set.
    FileOpenResult openFileWithApplication(const QString& path) const override {
        openedFiles.push_back(path);
        return openAnswer;
    }

    QHash<QString, QString> versionStrings;
    QString roamingFolder = QStringLiteral("C:/Users/field/AppData/Roaming");
    QString executable = QStringLiteral("C:/Program Files/Tarnwell/Tarnwell.exe");
    FileTimes fileTimes;
    std::optional<WindowsDeviceRecord> device;
    QString temporary = QStringLiteral("C:/Users/field/AppData/Local/Temp");
    std::optional<QString> downloads = QStringLiteral("C:/Users/field/Downloads");
    bool keepAwakeAvailable = true;
    // Mutable, because the interface declares the methods that record here const.
    mutable std::vector<bool> keepAwakeCalls;
    mutable bool keptAwake = false;
    FileOpenResult openAnswer = FileOpenResult::done;
    mutable std::vector<QString> openedFiles;
};

}  // namespace tarnwell::testing
