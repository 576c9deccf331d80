#pragma once

#include "tarnwell/app_build_settings.h"

#include <QLabel>

namespace tarnwell {

// The tablet screens' contact message: a lead-in, the administrator's address as a link that
// opens a new e-mail to it, and a closing run.
class OopsMessageWidget : public QLabel {
    Q_OBJECT
public:
    // The address shown and opened; a setting of the build.
    static inline const QString kAdministratorEmail =
        QString::fromUtf8(build_settings::kAdministratorEmail);

    explicit OopsMessageWidget(QWidget* parent = nullptr);

    static QUrl mailtoAddress();

private:
    QString richText() const;
};

}  // namespace tarnwell
