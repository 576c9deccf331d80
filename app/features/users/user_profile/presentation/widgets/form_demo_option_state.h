#pragma once

#include <QString>
#include <array>

namespace tarnwell {

// The demonstration form chosen in the account tab, one value for the whole process.
class FormDemoOptionState {
public:
    static inline const QString kDefaultForm = QStringLiteral("location_signature_photo");
    static const std::array<QString, 20>& formNames();

    static QString selectedForm();
    // An empty name puts the default back.
    static void setSelectedForm(const QString& name);
};

}  // namespace tarnwell
