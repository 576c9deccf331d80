#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/property/domain/models/property_model.h"

namespace tarnwell {

// The property layer's state: a kind with its fixed message. States compare by kind and
// message, except the selected state, which compares by kind and property id alone; the list
// of a ready state takes no part.
class PropertyState {
public:
    enum class Kind { init, gettingData, dataReady, selected, onTapNotFound, deselected };
    using Properties = std::shared_ptr<const std::vector<PropertyModel>>;

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    // The loaded properties; only a ready state has any.
    const std::vector<PropertyModel>& properties() const { return *properties_; }
    // The selected property's id, -1 for none; only a selected state has one.
    std::int64_t selectedPropertyId() const { return selectedPropertyId_; }

    bool operator==(const PropertyState& other) const {
        if (kind_ != other.kind_) {
            return false;
        }
        return kind_ == Kind::selected ? selectedPropertyId_ == other.selectedPropertyId_
                                       : message_ == other.message_;
    }

protected:
    PropertyState(Kind kind, QString message, Properties properties = {},
                  std::int64_t selectedPropertyId = -1)
        : kind_(kind),
          message_(std::move(message)),
          properties_(properties ? std::move(properties) : noProperties()),
          selectedPropertyId_(selectedPropertyId) {}

private:
    static Properties noProperties() {
        static const Properties none = std::make_shared<const std::vector<PropertyModel>>();
        return none;
    }

    Kind kind_;
    QString message_;
    Properties properties_;
    std::int64_t selectedPropertyId_;
};

class PropertyInitState : public PropertyState {
public:
    PropertyInitState() : PropertyState(Kind::init, QStringLiteral("Init")) {}
};

class PropertyGettingDataState : public PropertyState {
public:
    PropertyGettingDataState() : PropertyState(Kind::gettingData, QStringLiteral("Getting Data")) {}
};

class PropertyDataReadyState : public PropertyState {
public:
    explicit PropertyDataReadyState(std::vector<PropertyModel> properties)
        : PropertyState(Kind::dataReady, QStringLiteral("Data is Ready"),
                        std::make_shared<const std::vector<PropertyModel>>(std::move(properties))) {
    }
};

class PropertySelectedState : public PropertyState {
public:
    explicit PropertySelectedState(std::int64_t selectedPropertyId)
        : PropertyState(Kind::selected, QStringLiteral("property selected"), {},
                        selectedPropertyId) {}
};

class PropertyOnTapNotFoundState : public PropertyState {
public:
    PropertyOnTapNotFoundState()
        : PropertyState(Kind::onTapNotFound, QStringLiteral("No property found in the tap area.")) {
    }
};

class PropertyDeselectedOnDetailsWidgetClosedActionState : public PropertyState {
public:
    PropertyDeselectedOnDetailsWidgetClosedActionState()
        : PropertyState(Kind::deselected, QStringLiteral("property de-selected")) {}
};

}  // namespace tarnwell
