#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QVariantAnimation>

namespace quillmere {

// The open and closed states of an expandable view and the animated passage between them: one
// animation whose progress runs from 0 (closed) to 1 (open). Views derive their curves from the
// progress at each tick.
class ExpansionMotion final : public QObject {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 200;

    // Starts at rest in the given state, without animation.
    explicit ExpansionMotion(bool expanded, QObject* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    // Animates towards the state; a passage under way turns round where it is.
    void setExpanded(bool expanded);
    // 0 closed to 1 open, linear in time.
    double progress() const;
    // Closed and at rest at the start: the body can be hidden.
    bool isClosed() const { return !expanded_ && progress() <= 0.0; }
    QVariantAnimation* animation() const { return animation_; }

    // The toolkit's ease-in and ease-out curves.
    static double easeIn(double t);
    static double easeOut(double t);

signals:
    // At every tick and when the passage ends.
    void progressed();

private:
    QVariantAnimation* animation_;
    bool expanded_;
};

}  // namespace quillmere
