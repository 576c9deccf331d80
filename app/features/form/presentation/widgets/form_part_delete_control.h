#pragma once

#include <QAbstractButton>
#include <cstdint>

namespace tarnwell {

// The bin over the top right corner of an added part's form: a tap asks to remove that part.
class FormPartDeleteControl final : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QString kIcon =
        QStringLiteral("assets/icons/form/form_delete_part_icon.svg");
    static constexpr int kIconSize = 20;
    // From the top and the right of the form it lies over.
    static constexpr int kInset = 16;

    // The part the control removes, by its job form part id.
    explicit FormPartDeleteControl(std::int64_t jobFormPartId, QWidget* parent = nullptr);

    std::int64_t jobFormPartId() const { return jobFormPartId_; }
    bool hasPicture() const;
    QSize sizeHint() const override { return QSize(kIconSize, kIconSize); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t jobFormPartId_;
    QString file_;
};

}  // namespace tarnwell
