#pragma once

#include <QStringList>

namespace quillmere::formdemo {

// The demo program: the arguments after its name; 0 when it ran, 1 when the form cannot be
// opened or the screenshot written, 2 for arguments it does not take. Needs a QApplication.
int runFormDemo(const QStringList& arguments);

}  // namespace quillmere::formdemo
