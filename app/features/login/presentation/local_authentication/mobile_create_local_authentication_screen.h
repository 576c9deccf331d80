#pragma once

#include <QWidget>

namespace tarnwell {

// The local authentication screen on a phone: the content as one block with side margins,
// placed as on the phone's welcome screen.
class MobileCreateLocalAuthenticationScreen : public QWidget {
    Q_OBJECT
public:
    explicit MobileCreateLocalAuthenticationScreen(QWidget* parent = nullptr);
};

}  // namespace tarnwell
