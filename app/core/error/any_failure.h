#pragma once

#include <concepts>
#include <memory>
#include <ostream>

#include "i_failure.h"

namespace tarnwell {

// A failure of any class, held by value: what the Left side of most results carries.
class AnyFailure {
public:
    template <std::derived_from<IFailure> F>
    AnyFailure(const F& failure) : failure_(failure.clone()) {}  // NOLINT: implicit by design

    const IFailure& get() const { return *failure_; }
    const IFailure* operator->() const { return failure_.get(); }
    const QString& message() const { return failure_->message(); }
    const QString& detail() const { return failure_->detail(); }
    QString toString() const { return failure_->toString(); }

    template <std::derived_from<IFailure> F>
    bool is() const {
        return dynamic_cast<const F*>(failure_.get()) != nullptr;
    }
    // The failure as its class, or null when it is of another class.
    template <std::derived_from<IFailure> F>
    const F* as() const {
        return dynamic_cast<const F*>(failure_.get());
    }

    bool operator==(const AnyFailure& other) const { return *failure_ == *other.failure_; }
    template <std::derived_from<IFailure> F>
    bool operator==(const F& other) const {
        return *failure_ == other;
    }

private:
    std::shared_ptr<const IFailure> failure_;
};

inline std::ostream& operator<<(std::ostream& stream, const AnyFailure& failure) {
    return stream << failure.get();
}

}  // namespace tarnwell

template <>
struct std::hash<tarnwell::AnyFailure> {
    size_t operator()(const tarnwell::AnyFailure& failure) const { return failure->hash(); }
};
