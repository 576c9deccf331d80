#pragma once

#include <QAbstractButton>
#include <QColor>
#include <optional>

namespace quillmere {

// A check box of an optional boolean: empty, ticked, or the indeterminate mark for none. A
// tap goes empty → ticked → (none when it has three states) → empty; it shows none with the
// mark whether or not it has three states. Drawn in the error colour while in error.
class BooleanCheckBox final : public QAbstractButton {
    Q_OBJECT

public:
    explicit BooleanCheckBox(QWidget* parent = nullptr);

    void setValue(std::optional<bool> value);
    const std::optional<bool>& value() const { return value_; }
    void setThreeStates(bool threeStates) { threeStates_ = threeStates; }
    void setInError(bool inError);
    void setColors(const QColor& active, const QColor& error);
    // The value a tap gives.
    std::optional<bool> nextValue() const;

    QSize sizeHint() const override;

signals:
    // After a tap, with the new value.
    void toggledTo(std::optional<bool> value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    std::optional<bool> value_ = false;
    bool threeStates_ = false;
    bool inError_ = false;
    QColor active_ = QColor(0x78, 0x27, 0xFF);
    QColor error_ = QColor(0xE6, 0x00, 0x60);
};

}  // namespace quillmere
