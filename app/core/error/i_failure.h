#pragma once

#include <QString>
#include <memory>
#include <ostream>

namespace tarnwell {

// What went wrong, as a value: a fixed sentence and the supporting detail. Two failures are
// equal when they are of the same class with the same message and detail; whatever a subclass
// adds takes no part.
class IFailure {
public:
    virtual ~IFailure() = default;

    const QString& message() const { return message_; }
    const QString& detail() const { return detail_; }

    virtual const char* className() const = 0;
    // The class name; screens and logs read message() instead.
    virtual QString toString() const { return QString::fromLatin1(className()); }
    virtual std::shared_ptr<const IFailure> clone() const = 0;

    bool operator==(const IFailure& other) const;
    size_t hash() const;

protected:
    IFailure(QString message, QString detail)
        : message_(std::move(message)), detail_(std::move(detail)) {}
    IFailure(const IFailure&) = default;
    IFailure& operator=(const IFailure&) = default;

private:
    QString message_;
    QString detail_;
};

std::ostream& operator<<(std::ostream& stream, const IFailure& failure);

// Gives a failure class its name and copy; Derived names itself with kClassName.
template <typename Derived>
class FailureBase : public IFailure {
public:
    const char* className() const override { return Derived::kClassName; }
    std::shared_ptr<const IFailure> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

    // Public because subclasses inherit it with `using`, and an inherited constructor keeps
    // the access it has here.
    explicit FailureBase(QString message, QString detail = {})
        : IFailure(std::move(message), std::move(detail)) {}
};

}  // namespace tarnwell
