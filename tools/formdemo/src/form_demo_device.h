/*
 * Ties each demo device to a size and a command-line name, and leads from the name back to the
 * device. Option parsing goes through fromName(), and the window takes its size from size().
 */
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace quillmere::formdemo {

// The device sizes the demo shows a form at, in logical pixels.
enum class FormDemoDevice { phone, tabletLandscape, tabletPortrait };

struct FormDemoDevices {
    // fromName() searches this list, so a device left out of it could not be chosen by name.
    static constexpr std::array<FormDemoDevice, 3> all = {
        FormDemoDevice::phone, FormDemoDevice::tabletLandscape, FormDemoDevice::tabletPortrait};

    static QSize size(FormDemoDevice device) {
        switch (device) {
            case FormDemoDevice::phone:
                return {390, 844};
            case FormDemoDevice::tabletLandscape:
                return {1280, 800};
            case FormDemoDevice::tabletPortrait:
                // The last case leaves the switch for the final return, so no path ends without a
                // size.
                break;
        }
        return {800, 1280};
    }

    // "phone", "tablet_landscape", "tablet_portrait".
    static QString name(FormDemoDevice device) {
        switch (device) {
            case FormDemoDevice::phone:
                return QStringLiteral("phone");
            case FormDemoDevice::tabletLandscape:
                return QStringLiteral("tablet_landscape");
            case FormDemoDevice::tabletPortrait:
                break;
        }
        return QStringLiteral("tablet_portrait");
    }

    // Compares with what name() gives, so both directions share one spelling. Case counts: "phone"
    // is found, "Phone" gives nullopt.
    static std::optional<FormDemoDevice> fromName(const QString& name) {
        for (const FormDemoDevice device : all) {
            if (FormDemoDevices::name(device) == name) {
                return device;
            }
        }
        return std::nullopt;
    }
};

}  // namespace quillmere::formdemo
