#pragma once

#include <QAbstractButton>
#include <QColor>

class QLabel;

namespace tarnwell {

class SvgPicture;

// "Add New Part": a dotted lilac outline around the add icon and the purple label, across the
// width of the forms; a tap asks for the parts that may be added.
class FormPartAddControl final : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Add New Part");
    static inline const QString kIcon =
        QStringLiteral("assets/icons/form/form_add_new_part_icon.svg");
    static inline const QColor kOutline = QColor(0xBC, 0x93, 0xFF);
    static inline const QColor kLabelColor = QColor(0x78, 0x27, 0xFF);
    static constexpr int kIconSize = 20;

    explicit FormPartAddControl(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    SvgPicture* icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    SvgPicture* icon_;
    QLabel* label_;
};

}  // namespace tarnwell
