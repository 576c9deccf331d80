#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillmere {

// An on/off switch drawn as a rounded track with a round thumb; a tap toggles it. It takes the
// keyboard focus (Space toggles) and tells when it gains or loses it.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    void setColors(const QColor& on, const QColor& off);
    QSize sizeHint() const override;

signals:
    void focusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor on_ = QColor(0x78, 0x27, 0xFF);
    QColor off_ = QColor(0x89, 0x90, 0xA1);
};

}  // namespace quillmere
