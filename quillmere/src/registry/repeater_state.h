#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/registry/repeater_instance_configuration.h"
#include "quillmere/src/registry/repeater_register.h"

namespace quillmere {

// The model of one repeater, kept in the value store while it changes in place. Instance
// numbers are identities: a new instance gets the highest number plus one, removed numbers
// leave gaps, and the display position is the configuration's childIndex.
class RepeaterState final : public ValueObject, public std::enable_shared_from_this<RepeaterState> {
public:
    // The view's creation of an instance's child; gives its display position.
    using AddIndexFunction = std::function<qint64(qint64 instanceNumber)>;
    // The view's removal of the child at a display position.
    using DeleteIndexFunction = std::function<void(qint64 position)>;

    struct Settings {
        bool canDeleteDefaults = false;
        qint64 defaultCount = 0;
        // Negative: no limit.
        qint64 maxCount = -1;
        QString removeButtonCaption;
        bool showRemoveButton = true;
        QString removeMessage;

        bool operator==(const Settings&) const = default;
    };

    // Makes the model and stores it.
    static std::shared_ptr<RepeaterState> create(
        RegistryField field, RepeaterInstanceConfiguration::Map instanceConfiguration,
        Settings settings, AddIndexFunction addIndexFunction = {},
        DeleteIndexFunction deleteIndexFunction = {});
    // The model of a repeater view that starts: the stored one with the new call-backs when it
    // fits the stored index set, else a new one from the headings (which consumes the set).
    static std::shared_ptr<RepeaterState> fromRegistry(AddIndexFunction addIndexFunction,
                                                       DeleteIndexFunction deleteIndexFunction,
                                                       RegistryField field,
                                                       const QStringList& headings,
                                                       Settings settings);
    // Every member is required; else TypeError. The model is not stored.
    static std::shared_ptr<RepeaterState> fromMap(const ValueMap& map,
                                                  OvJsonWidgetRegistry& registry);
    static std::shared_ptr<RepeaterState> fromJson(const QString& text,
                                                   OvJsonWidgetRegistry& registry);

    const RegistryField& field() const { return field_; }
    const RepeaterInstanceConfiguration::Map& instanceConfiguration() const {
        return instanceConfiguration_;
    }
    const Settings& settings() const { return settings_; }
    RepeaterRegister& repeaterRegister() { return register_; }

    std::vector<qint64> indexes() const;
    // -1 when there is no instance.
    qint64 lastIndex() const;
    bool canAddIndex() const;
    bool isValidIndex(qint64 index) const;
    bool canDeleteIndex(qint64 index) const;
    // Does not check canAddIndex: the view offers adding only while it holds.
    qint64 addIndex();
    // False, and no change, unless canDeleteIndex. Removes the instance's stored values.
    bool deleteIndex(qint64 index);
    bool isExpanded(qint64 index) const;
    // No store write. The instance must exist (else std::out_of_range).
    void setExpanded(qint64 index, bool expanded);
    // Display positions 0, 1, 2 ... in map order.
    void reindex();
    void bindCallbacks(AddIndexFunction addIndexFunction, DeleteIndexFunction deleteIndexFunction);

    // Runs the change, then stores the model.
    template <typename Change>
    auto setState(Change change) -> decltype(change()) {
        if constexpr (std::is_void_v<decltype(change())>) {
            change();
            notifyRegistry();
        } else {
            auto result = change();
            notifyRegistry();
            return result;
        }
    }
    void notifyRegistry();

    ValueMap toMap() const;
    QString toJson() const;

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;

    // Field, settings and the same instances with equal configurations, in any order.
    bool operator==(const RepeaterState& other) const;

private:
    RepeaterState(RegistryField field, RepeaterInstanceConfiguration::Map instanceConfiguration,
                  Settings settings);

    RepeaterInstanceConfiguration::Map::iterator find(qint64 index);
    RepeaterInstanceConfiguration::Map::const_iterator find(qint64 index) const;

    RegistryField field_;
    RepeaterInstanceConfiguration::Map instanceConfiguration_;
    Settings settings_;
    RepeaterRegister register_;
    AddIndexFunction addIndexFunction_;
    DeleteIndexFunction deleteIndexFunction_;
};

}  // namespace quillmere
