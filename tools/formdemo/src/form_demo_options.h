#pragma once

#include <QString>
#include <QStringList>
#include <expected>
#include <optional>

#include "form_demo_device.h"
#include "quillmere/src/enums/app_mode.h"

namespace quillmere::formdemo {

// What the demo is asked to show, from its command line.
struct FormDemoOptions {
    QString definitionPath;
    std::optional<QString> answersPath;
    // An answers file that is not a stored form opens the form without answers.
    bool ignoreBadAnswers = false;
    AppMode appMode = AppMode::dev;
    FormDemoDevice device = FormDemoDevice::tabletLandscape;
    // Render after the first layout into this file and exit.
    std::optional<QString> screenshotPath;
    // Where Save answers writes; a file dialog asks when absent.
    std::optional<QString> saveAnswersPath;

    static QString usage();
    // The arguments after the program's name; the message of the first fault otherwise.
    static std::expected<FormDemoOptions, QString> parse(const QStringList& arguments);
};

}  // namespace quillmere::formdemo
