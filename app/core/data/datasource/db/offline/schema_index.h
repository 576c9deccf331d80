#pragma once

#include "schema_entity.h"

namespace tarnwell {

// An index: its name stands only in its statement.
class SchemaIndex final : public SchemaEntity {
public:
    SchemaIndex(QString name, QString sql) : name_(std::move(name)), sql_(std::move(sql)) {}

    QString entityName() const override { return name_; }
    QString createStatement() const override { return sql_; }

private:
    QString name_;
    QString sql_;
};

}  // namespace tarnwell
