#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// A Microsoft account as the application knows it: found again by its object id (oid).
class User {
public:
    User(std::optional<qint64> id, QString oid, QString name)
        : id_(id), oid_(std::move(oid)), name_(std::move(name)) {}

    // "id" is a number whose fraction is dropped, absent or null for none; "oid" and "name" must
    // be texts. Anything else throws JsonTypeError.
    static User fromJson(const Json& json);

    // The local row id; none until the user is stored.
    const std::optional<qint64>& id() const { return id_; }
    const QString& oid() const { return oid_; }
    const QString& name() const { return name_; }

    Json toJson() const;
    QString toString() const;

    bool operator==(const User&) const = default;

private:
    std::optional<qint64> id_;
    QString oid_;
    QString name_;
};

}  // namespace tarnwell
