#pragma once

#include <QAbstractButton>
#include <optional>

#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

// One option of a choice control, painted: a rounded box with a border, an optional icon and
// the option's text (plain text). A chip keeps its text on one line and takes its width from
// it; a row fills the width and wraps its text. It is checked while its option is chosen, but
// a click does not check it: the control decides and sets the look again. An inactive button
// is drawn faded and takes no clicks.
class OptionButton final : public QAbstractButton {
    Q_OBJECT

public:
    struct Look {
        QFont font;
        QColor textColor;
        QColor borderColor;
        QColor background;
        QMargins padding;
        // Space below the text inside the box.
        int textBottomGap = 0;
        std::optional<SvgIcon> icon;
        int iconGap = 0;
        bool wraps = false;
        double radius = 4;

        bool operator==(const Look&) const = default;
    };

    OptionButton(QString optionValue, QWidget* parent = nullptr);

    const QString& optionValue() const { return optionValue_; }
    void setLook(const Look& look);
    const Look& look() const { return look_; }
    void setActive(bool active);
    bool isActive() const { return isEnabled(); }
    // Drawn with a focus ring: the one the keyboard moves on in its focused group.
    void setCurrent(bool current);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return look_.wraps; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    int iconRoom() const;
    QRect textRect(const QRect& box) const;
    int textFlags() const;

    QString optionValue_;
    Look look_;
    bool current_ = false;
};

}  // namespace quillmere
