#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tarnwell::oauth {

// The platform's secure key-value storage, as far as the client needs it. Failures throw.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<void> write(QString key, QString value) = 0;
    [[nodiscard]] virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace tarnwell::oauth
