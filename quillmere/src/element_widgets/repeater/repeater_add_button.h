#pragma once

#include <QAbstractButton>
#include <QColor>

class QLabel;

namespace quillmere {

class ElementContext;
class SvgIconView;

// The raised button under a repeater's instances: the outline_add icon and the caption in the
// group-title style, on the background of the level the repeater stands at.
class RepeaterAddButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit RepeaterAddButton(QWidget* parent = nullptr);

    // The caption, colours and sizes for the surroundings.
    void style(const QString& caption, const ElementContext& context);
    QString caption() const;
    const QColor& background() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgIconView* icon_;
    QLabel* label_;
    QColor background_ = Qt::white;
    QColor foreground_ = Qt::black;
};

}  // namespace quillmere
