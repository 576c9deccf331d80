#pragma once

#include <QObject>

namespace tarnwell {

// The signal side of every state holder; templates cannot declare signals themselves.
class StateHolderBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A new state has been emitted; read it with state().
    void stateChanged();
};

}  // namespace tarnwell
