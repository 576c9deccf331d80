#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>

#include "wait_until.h"

namespace tarnwell::testing {

// A device size a screen is looked at in on the virtual display, and the suffix of its
// screenshots' names.
struct DisplayDevice {
    const char* suffix;
    QSize size;
};

inline void PrintTo(const DisplayDevice& device, std::ostream* out) {
    *out << device.suffix;
}

// Tablet in landscape (no suffix), phone, tablet in portrait.
inline const DisplayDevice kDisplayDevices[] = {
    {"", {1280, 800}},
    {"_phone", {412, 860}},
    {"_tablet_portrait", {800, 1280}},
};

inline std::string displayDeviceName(const ::testing::TestParamInfo<DisplayDevice>& info) {
    const std::string suffix = info.param.suffix;
    return suffix.empty() ? std::string("tablet_landscape") : suffix.substr(1);
}

// The window as the display shows it once drawn to rest, saved as <name>.png in the screenshot
// folder.
inline QImage importWindow(QWidget& window, const QString& name) {
    EXPECT_TRUE(waitUntilDrawnAtRest(window)) << name.toStdString();
    QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    const QString path = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QString::number(window.winId()), path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

}  // namespace tarnwell::testing
