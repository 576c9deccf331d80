#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "features/location_feature/location/domain/models/location_model.h"

namespace tarnwell {

// Which inline location of a job location map is selected. States are equal when they are of
// one kind with the same text and the same record (by identity; two without one are equal); the
// id takes no part.
class SelectInlineLocationState {
public:
    enum class Kind { init, set, clear, reset };

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    const std::shared_ptr<const LocationModel>& location() const { return location_; }
    // The selected record's id; 0 in every state without one.
    std::int64_t id() const { return id_; }

    bool operator==(const SelectInlineLocationState& other) const {
        return kind_ == other.kind_ && text_ == other.text_ && location_ == other.location_;
    }

protected:
    SelectInlineLocationState(Kind kind, QString text,
                              std::shared_ptr<const LocationModel> location = nullptr)
        : kind_(kind),
          text_(std::move(text)),
          location_(std::move(location)),
          id_(location_ ? location_->id : 0) {}

private:
    Kind kind_;
    QString text_;
    std::shared_ptr<const LocationModel> location_;
    std::int64_t id_;
};

// The initial state.
class SelectInlineLocationInitState : public SelectInlineLocationState {
public:
    SelectInlineLocationInitState()
        : SelectInlineLocationState(Kind::init, QStringLiteral("Init")) {}
};

class SelectInlineLocationSetState : public SelectInlineLocationState {
public:
    explicit SelectInlineLocationSetState(std::shared_ptr<const LocationModel> location)
        : SelectInlineLocationState(Kind::set, QStringLiteral("Locations Set"),
                                    std::move(location)) {}
};

// The spelling is the state's own name.
class SelectInlineLocationCleartState : public SelectInlineLocationState {
public:
    SelectInlineLocationCleartState()
        : SelectInlineLocationState(Kind::clear, QStringLiteral("Clear")) {}
};

class SelectInlineLocationResetState : public SelectInlineLocationState {
public:
    SelectInlineLocationResetState()
        : SelectInlineLocationState(Kind::reset, QStringLiteral("reset Set")) {}
};

}  // namespace tarnwell
