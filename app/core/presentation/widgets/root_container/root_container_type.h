#pragma once

#include <QString>
#include <typeindex>
#include <typeinfo>

namespace tarnwell {

class RootContainer;

// The run-time type of a details page, the key of its state manager and of a targeted close.
class RootContainerType {
public:
    template <typename Page>
    static RootContainerType of() {
        return RootContainerType(typeid(Page));
    }
    static RootContainerType of(const RootContainer& page);

    // The class name without its namespace, as the error messages show it.
    const QString& name() const { return name_; }
    std::type_index index() const { return index_; }

    bool operator==(const RootContainerType& other) const { return index_ == other.index_; }

private:
    explicit RootContainerType(const std::type_info& type);

    std::type_index index_;
    QString name_;
};

}  // namespace tarnwell
