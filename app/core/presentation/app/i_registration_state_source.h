#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace tarnwell {

// The state holder that creates the device's registration, as the shell sees it. The
// registration feature provides it under this type, a new one at each lookup, so the root view
// holds its own.
class IRegistrationStateSource {
public:
    enum class Kind { registered, failed, other };

    struct Outcome {
        Kind kind = Kind::other;
        // The failure's message, for failed.
        QString message;
    };

    virtual ~IRegistrationStateSource() = default;

    // Calls the listener for every state emitted from now on, never for the one present now,
    // for as long as the receiver lives.
    virtual QMetaObject::Connection listen(QObject* receiver,
                                           std::function<void(const Outcome&)> listener) = 0;
};

}  // namespace tarnwell
