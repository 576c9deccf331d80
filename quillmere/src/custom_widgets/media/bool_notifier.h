#pragma once

#include <QObject>

namespace quillmere {

// A boolean that a camera screen and its controls share; tells its listeners when it changes.
class BoolNotifier final : public QObject {
    Q_OBJECT

public:
    explicit BoolNotifier(bool value = false, QObject* parent = nullptr);

    bool value() const { return value_; }
    // Announces only a change.
    void setValue(bool value);
    void flip() { setValue(!value_); }

signals:
    void changed(bool value);

private:
    bool value_;
};

}  // namespace quillmere
