#pragma once

#include <QWidget>

namespace tarnwell {

// While the lookup runs: a spinner, the user's name and the oid, centred.
class CheckingUserRegistrationScreen : public QWidget {
    Q_OBJECT
public:
    CheckingUserRegistrationScreen(const QString& oid, const QString& name,
                                   QWidget* parent = nullptr);
};

}  // namespace tarnwell
