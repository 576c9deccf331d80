#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

// "Add Location": a dashed box that asks for the new job's position; its border turns red and
// thicker while it shows the field's error.
class AdhocJobLocationBox : public quillmere::TappableWidget {
    Q_OBJECT
public:
    static inline const QString kAddLocation = QStringLiteral("Add Location");
    static inline const QString kIcon = QStringLiteral("assets/icons/field/add_location_icon.svg");

    explicit AdhocJobLocationBox(QWidget* parent = nullptr);

    bool showsError() const { return showsError_; }
    void setShowsError(bool showsError);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsError_ = false;
};

}  // namespace tarnwell
