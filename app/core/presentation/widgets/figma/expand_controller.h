#pragma once

#include <QObject>

namespace tarnwell {

// Whether an expandable panel is open; tells its listeners at every change.
class ExpandController : public QObject {
    Q_OBJECT
public:
    explicit ExpandController(bool expanded, QObject* parent = nullptr)
        : QObject(parent), expanded_(expanded) {}

    bool isExpanded() const { return expanded_; }
    // Tells the listeners only of a change.
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }

signals:
    void changed();

private:
    bool expanded_;
};

}  // namespace tarnwell
