/*
 * Turns the command line into options in one pass from left to right. The flag stands alone, an
 * option takes the argument after it through valueAfter(), and what remains is the definition's
 * path. The first fault ends the parsing with its message; a missing definition can only be
 * noticed after the loop.
 */
#include "form_demo_options.h"

#include "quillmere/src/enums/enum_names.h"

namespace quillmere::formdemo {

namespace {

// Moves index onto the value, so the caller's loop steps past it. For form.json --device phone,
// index goes from 1 to 2 here and the loop's increment makes it 3, the end. An option in last
// place fails with index unchanged.
std::expected<QString, QString> valueAfter(const QStringList& arguments, qsizetype& index) {
    const QString& option = arguments[index];
    if (index + 1 >= arguments.size()) {
        return std::unexpected(option + QStringLiteral(" needs a value"));
    }
    return arguments[++index];
}

}  // namespace

QString FormDemoOptions::usage() {
    return QStringLiteral(
        "Usage: quillmere-form-demo DEFINITION.json [--answers FILE] [--ignore-bad-answers]\n"
        "       [--mode dev|test|prod] [--device phone|tablet_landscape|tablet_portrait]\n"
        "       [--save-to FILE] [--screenshot FILE.png]");
}

std::expected<FormDemoOptions, QString> FormDemoOptions::parse(const QStringList& arguments) {
    FormDemoOptions options;
    std::optional<QString> definition;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QStringLiteral("--ignore-bad-answers")) {
            options.ignoreBadAnswers = true;
            continue;
        }
        const bool takesValue =
            argument == QStringLiteral("--answers") || argument == QStringLiteral("--mode")
            || argument == QStringLiteral("--device") || argument == QStringLiteral("--save-to")
            || argument == QStringLiteral("--screenshot");
        if (!takesValue) {
            // A second path ends here too, because definition is already set by then.
            if (argument.startsWith(QStringLiteral("--")) || definition) {
                return std::unexpected(QStringLiteral("Unknown argument: ") + argument);
            }
            definition = argument;
            continue;
        }
        // argument still refers to the option after index has moved on, so the comparisons below
        // test the option and not its value. An option given twice keeps the later value.
        const std::expected<QString, QString> value = valueAfter(arguments, index);
        if (!value) {
            return std::unexpected(value.error());
        }
        if (argument == QStringLiteral("--answers")) {
            options.answersPath = *value;
        } else if (argument == QStringLiteral("--save-to")) {
            options.saveAnswersPath = *value;
        } else if (argument == QStringLiteral("--screenshot")) {
            options.screenshotPath = *value;
        } else if (argument == QStringLiteral("--mode")) {
            const std::optional<AppMode> mode = enumFromName<AppMode>(*value);
            if (!mode) {
                return std::unexpected(QStringLiteral("Unknown app mode: ") + *value);
            }
            options.appMode = *mode;
        } else {
            // Only --device is left at this point. An option added to takesValue needs a branch of
            // its own above, or its value would be looked up as a device.
            const std::optional<FormDemoDevice> device = FormDemoDevices::fromName(*value);
            if (!device) {
                return std::unexpected(QStringLiteral("Unknown device: ") + *value);
            }
            options.device = *device;
        }
    }
    if (!definition) {
        return std::unexpected(QStringLiteral("No definition file given"));
    }
    options.definitionPath = *definition;
    return options;
}

}  // namespace quillmere::formdemo
