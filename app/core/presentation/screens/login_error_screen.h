#pragma once

#include <QWidget>

namespace tarnwell {

// "Login Error" above the failure's message, centred on an otherwise empty page.
class LoginErrorScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Login Error");

    explicit LoginErrorScreen(const QString& message, QWidget* parent = nullptr);
};

}  // namespace tarnwell
