#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// An organisation the device has been registered with, found again by its code.
class Tenant {
public:
    Tenant(std::optional<qint64> id, QString code, QString name)
        : id_(id), code_(std::move(code)), name_(std::move(name)) {}

    // The local row id; none until the tenant is stored.
    const std::optional<qint64>& id() const { return id_; }
    const QString& code() const { return code_; }
    const QString& name() const { return name_; }

    Json toJson() const;
    QString toString() const;

    bool operator==(const Tenant&) const = default;

private:
    std::optional<qint64> id_;
    QString code_;
    QString name_;
};

size_t qHash(const Tenant& tenant, size_t seed = 0);

}  // namespace tarnwell
