#pragma once

#include <QObject>

namespace quillmere {

// A one-shot or repeating timer of the UI thread that a control owns; deleting it stops it.
class IControlTimer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // (Re)starts the period from now; a one-shot timer fires once and is then inactive.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

}  // namespace quillmere
