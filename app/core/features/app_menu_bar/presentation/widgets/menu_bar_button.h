#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <functional>

#include "core/presentation/theme/text_style.h"

namespace tarnwell {

// One tab button of the app menu bar: icon, label and tap action; the active one's label is
// purple, an inactive one's grey-blue. The whole button reacts to a tap.
class MenuBarButton : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QColor kActiveLabel = QColor(0x78, 0x27, 0xFF);
    static inline const QColor kInactiveLabel = QColor(0x66, 0x7B, 0xA9);
    static constexpr int kIconSize = 24;

    using Action = std::function<void()>;

    bool isActive() const { return active_; }
    QString iconKey() const { return iconKey_; }
    QColor labelColor() const { return active_ ? kActiveLabel : kInactiveLabel; }
    TextStyle labelStyle() const { return labelStyle_; }

protected:
    enum class Arrangement { iconAboveLabel, iconBeforeLabel };

    MenuBarButton(const QString& label, const QString& iconKey, bool active, Action action,
                  Arrangement arrangement, int width, TextStyle labelStyle, QWidget* parent);

    QSize sizeHint() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconKey_;
    QIcon icon_;
    bool active_;
    Action action_;
    Arrangement arrangement_;
    int width_;
    TextStyle labelStyle_;
};

}  // namespace tarnwell
