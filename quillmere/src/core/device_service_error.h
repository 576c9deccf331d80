#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A device service (position, permissions) refused or failed a request. The code says why, in
// the platform's words: "permission_denied", "location_services_disabled", "timeout", ...
class DeviceServiceError : public std::runtime_error {
public:
    DeviceServiceError(QString code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(std::move(code)) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

}  // namespace quillmere
