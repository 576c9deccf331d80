#pragma once

#include <memory>
#include <optional>

#include "quillmere/src/core/integer_set.h"
#include "quillmere/src/registry/property_register.h"

namespace quillmere {

class RepeaterState;

// Keeps a repeater's model under its field key and "^!repeaterState"; the statics find a
// repeater's instance numbers for the engine functions.
class RepeaterRegister final : public PropertyRegister<std::shared_ptr<RepeaterState>> {
public:
    explicit RepeaterRegister(RegistryField field);

    static QString repeaterKey(const QString& fullId);
    static QString repeaterIndexesKey(const QString& fullId);
    // The instance numbers of the stored model (as the model, its JSON text or its map form),
    // else the index set stored beside it; none when neither is there.
    static std::optional<IntegerSet> getIndexesForFunction(OvJsonWidgetRegistry& registry,
                                                           const QString& fullId);
    // The index set as stored in the store or in loaded answers; none for anything else.
    static std::optional<IntegerSet> readIndexSet(const Value& value);

    QString key() const override;
    // The index set stored for this repeater; none when absent.
    std::optional<IntegerSet> getIndexes() const;
    void removeIndexes() const;

protected:
    std::any converterParameter() const override;
};

}  // namespace quillmere
