#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QString>

namespace tarnwell {

// The map's round add-job button below the follow button: a plus on the theme's primary colour,
// always enabled. What a press does is the ad-hoc job flow's (IAdhocJobButtonHandler).
class AddAdhocJobButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = 56;
    static constexpr int kIconSide = 24;
    static inline const QString kIcon = QStringLiteral("assets/icons/map/add_adhoc_job_icon.svg");

    explicit AddAdhocJobButton(QWidget* parent = nullptr);

    // False when the picture could not be read (a drawn plus stands in).
    bool hasIcon() const { return !icon_.isNull(); }
    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

}  // namespace tarnwell
