#pragma once

#include <QString>
#include <exception>
#include <string>

namespace tarnwell {

// Base of every exception that a guarded block turns into a failure. Programming errors (failed
// checks, JSON of the wrong type) do not derive from it, so guarded blocks let them through.
class Exception : public std::exception {
public:
    explicit Exception(QString message = {});

    const QString& message() const { return message_; }
    // The text that a failure built from this exception carries as its detail.
    virtual QString toString() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// The text a failure carries for any caught exception: an Exception's own form, else what().
QString exceptionText(const std::exception& error);

}  // namespace tarnwell
