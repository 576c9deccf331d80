#pragma once

#include <QCoroTask>
#include <QString>

namespace tarnwell {

// The device's random secrets, created at first use and kept in secure storage.
class IEncryptionService {
public:
    static constexpr const char* kEncryptionKey = "ENCRYPTION_KEY";
    static constexpr const char* kEncryptionIv = "ENCRYPTION_IV";

    virtual ~IEncryptionService() = default;

    [[nodiscard]] virtual QCoro::Task<void> init() = 0;
    // The stored value of the entry, created first when missing; length 0 means 64.
    [[nodiscard]] virtual QCoro::Task<QString> readOrCreateValue(QString name, int length) = 0;
};

}  // namespace tarnwell
