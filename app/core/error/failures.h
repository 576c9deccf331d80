#pragma once

#include <optional>

#include "i_failure.h"

namespace tarnwell {

// The failures of the core layers. Features add their own next to their code.

class ApiFailure final : public FailureBase<ApiFailure> {
public:
    static constexpr const char* kClassName = "ApiFailure";
    explicit ApiFailure(QString message, QString detail = {},
                        std::optional<int> statusCode = std::nullopt)
        : FailureBase(std::move(message), std::move(detail)), statusCode_(statusCode) {}

    std::optional<int> statusCode() const { return statusCode_; }

private:
    std::optional<int> statusCode_;
};

class DBFailure final : public FailureBase<DBFailure> {
public:
    static constexpr const char* kClassName = "DBFailure";
    using FailureBase::FailureBase;
};

class ServiceFailure final : public FailureBase<ServiceFailure> {
public:
    static constexpr const char* kClassName = "ServiceFailure";
    using FailureBase::FailureBase;
};

class TransactionFailure final : public FailureBase<TransactionFailure> {
public:
    static constexpr const char* kClassName = "TransactionFailure";
    using FailureBase::FailureBase;
};

class FormEngineFailure final : public FailureBase<FormEngineFailure> {
public:
    static constexpr const char* kClassName = "FormEngineFailure";
    using FailureBase::FailureBase;
};

// The one failure whose text form is its message: it is shown to the user as it stands.
class FormValidationFailure final : public FailureBase<FormValidationFailure> {
public:
    static constexpr const char* kClassName = "FormValidationFailure";
    using FailureBase::FailureBase;
    QString toString() const override { return message(); }
};

class DeSerializationFailure final : public FailureBase<DeSerializationFailure> {
public:
    static constexpr const char* kClassName = "DeSerializationFailure";
    using FailureBase::FailureBase;
};

}  // namespace tarnwell
