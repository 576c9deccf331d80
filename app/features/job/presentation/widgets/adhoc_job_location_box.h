#pragma once

#include <QWidget>

namespace tarnwell {

// "Add Location": a dashed box that asks for the new job's position; its border turns red and
// thicker while it shows the field's error.
class AdhocJobLocationBox : public QWidget {
    Q_OBJECT
public:
    static inline const QString kAddLocation = QStringLiteral("Add Location");
    static inline const QString kIcon = QStringLiteral("assets/icons/field/add_location_icon.svg");

    explicit AdhocJobLocationBox(QWidget* parent = nullptr);

    bool showsError() const { return showsError_; }
    void setShowsError(bool showsError);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool showsError_ = false;
};

}  // namespace tarnwell
