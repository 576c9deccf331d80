#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tarnwell {

// The platform's secure key-value storage. Failures of the store throw.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;

    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<void> write(QString key, QString value) = 0;
    [[nodiscard]] virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace tarnwell
