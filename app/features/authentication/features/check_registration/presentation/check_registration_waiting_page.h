#pragma once

#include <QWidget>

namespace tarnwell {

// A page whose body centres one line of text.
class CheckRegistrationWaitingPage : public QWidget {
    Q_OBJECT
public:
    explicit CheckRegistrationWaitingPage(const QString& text, QWidget* parent = nullptr);
};

}  // namespace tarnwell
