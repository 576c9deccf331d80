#pragma once

#include <QObject>

class QWidget;

namespace quillmere {

// A press outside a watched field takes the keyboard focus from it, as a tap beside a text
// field does on a touch screen. One filter on the application serves every field, so a form of
// many fields adds no per-field cost but a flag.
class TapOutsideUnfocus final : public QObject {
    Q_OBJECT

public:
    static void watch(QWidget& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void installOnce();
};

}  // namespace quillmere
