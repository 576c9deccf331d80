#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// One of a tenant's business systems that a device can be registered with.
class ErpInstance {
public:
    ErpInstance(std::optional<qint64> id, std::optional<qint64> tenantId, QString code,
                QString name, std::optional<QString> tenantName = std::nullopt)
        : id_(id),
          tenantId_(tenantId),
          code_(std::move(code)),
          name_(std::move(name)),
          tenantName_(std::move(tenantName)) {}

    // "code" and "name" must be texts, "tenantName" a text or null; ids are not read.
    static ErpInstance fromJson(const Json& json);

    // The local row ids; none on instances from the server.
    const std::optional<qint64>& id() const { return id_; }
    const std::optional<qint64>& tenantId() const { return tenantId_; }
    const QString& code() const { return code_; }
    const QString& name() const { return name_; }
    const std::optional<QString>& tenantName() const { return tenantName_; }

    Json toJson() const;
    QString toString() const;

    bool operator==(const ErpInstance&) const = default;

private:
    std::optional<qint64> id_;
    std::optional<qint64> tenantId_;
    QString code_;
    QString name_;
    std::optional<QString> tenantName_;
};

size_t qHash(const ErpInstance& instance, size_t seed = 0);

}  // namespace tarnwell
