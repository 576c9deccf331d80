#pragma once

#include <QAbstractButton>
#include <QString>

namespace tarnwell {

// One line of a job location map's layer panel: the layer's name as plain text, and a check
// mark at the right while the layer is shown, the whole line then in the selected style.
class JobLocationLayerRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;
    static constexpr int kPadding = 16;
    static constexpr int kTickSide = 16;

    JobLocationLayerRow(QString layerName, bool isSelected, QWidget* parent = nullptr);

    const QString& layerName() const { return layerName_; }
    bool isSelected() const { return isSelected_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString layerName_;
    bool isSelected_;
};

}  // namespace tarnwell
