#pragma once

#include <QWidget>
#include <functional>

namespace quillmere {

// The face of a clock on which an hour (12 on one ring, or 24 on two) or a minute (in fives, or
// any minute by its angle) is chosen with a click. Numbers the enabled test refuses are greyed
// and cannot be chosen.
class ClockDial final : public QWidget {
    Q_OBJECT

public:
    enum class Unit { hour, minute };

    explicit ClockDial(QWidget* parent = nullptr);

    // hour: 0 to 23 (shown on a 12-hour face when not use24h); minute: 0 to 59.
    void setUnit(Unit unit, bool use24h);
    void setValue(int value);
    int value() const { return value_; }
    Unit unit() const { return unit_; }
    // Which values may be chosen; all when unset. For a 12-hour face the hour offered is the
    // one in the half of the day set with setAfternoon.
    void setEnabledTest(std::function<bool(int)> test);
    void setAfternoon(bool afternoon);
    bool isChoosable(int value) const;

    // The value under a point of the face, or -1.
    int valueAt(const QPointF& point) const;
    // Where the number of a value is drawn.
    QPointF positionOf(int value) const;

    QSize sizeHint() const override { return {256, 256}; }

signals:
    void chosen(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label(int value) const;
    bool onInnerRing(int value) const;
    double radiusFor(bool inner) const;

    Unit unit_ = Unit::hour;
    bool use24h_ = false;
    bool afternoon_ = false;
    int value_ = 0;
    std::function<bool(int)> enabled_;
};

}  // namespace quillmere
