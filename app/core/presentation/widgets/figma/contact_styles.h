#pragma once

#include "core/presentation/theme/text_style.h"
#include "text_run.h"

class QWidget;

namespace tarnwell {

// The text styles of the phone, e-mail and multi-value views.
struct ContactStyles {
    // Device semi-bold body in the link colour.
    static TextStyle phoneLink(const QWidget* context);
    // The same, underlined.
    static TextRun emailListLink(const QString& address, const QWidget* context);
    // A phone number link run.
    static TextRun phoneLinkRun(const QString& number, const QWidget* context);
    // The single e-mail look: the medium semi-bold body on every device, its glyphs 5 pixels
    // above the line in the link colour, underlined on the line.
    static TextRun emailLink(const QString& address, const QWidget* context);
    // ", " in the device semi-bold body, value colour.
    static TextRun separator(const QWidget* context);
    // Device regular body, regular text colour.
    static TextStyle regular(const QWidget* context);
    // Device semi-bold body, value colour.
    static TextStyle value(const QWidget* context);
};

}  // namespace tarnwell
