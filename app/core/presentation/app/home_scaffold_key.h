#pragma once

class QWidget;

namespace tarnwell {

// The home screen's scaffold while the home screen lives: a lasting view for parts whose own
// view may be gone. The home screen sets it; core reads it without knowing the home screen.
class HomeScaffoldKey {
public:
    // None before the home screen is built and after it is gone.
    static QWidget* current();
    static void set(QWidget* scaffold);
};

}  // namespace tarnwell
