#pragma once

#include <optional>

class QLabel;
class QString;

namespace quillmere {

class ViewContext;

// The error line under a choice control: BodyRegularS (BodyRegularL on a tablet in portrait) in
// #E60060, plain text, shown only while there is an error text.
class FieldErrorLine {
public:
    static void prepare(QLabel& line);
    static void show(QLabel& line, const std::optional<QString>& text, const ViewContext& context);
};

}  // namespace quillmere
