#pragma once

#include <QPointer>
#include <QWidget>

namespace quillmere {

// The body of an expandable view, shown at a share of its height and clipped below it. The body
// stays built at every share; at 0 it is hidden, so it takes no input and no room.
class ExpansionBody final : public QWidget {
    Q_OBJECT

public:
    explicit ExpansionBody(QWidget* parent = nullptr);

    // Takes the widget as its child; the one there before is not destroyed.
    void setBody(QWidget* body);
    QWidget* body() const { return body_; }
    void setHeightFactor(double factor);
    double heightFactor() const { return factor_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fullHeight(int width) const;
    void placeBody();

    QPointer<QWidget> body_;
    double factor_ = 1.0;
};

}  // namespace quillmere
