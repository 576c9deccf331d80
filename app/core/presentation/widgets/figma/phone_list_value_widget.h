#pragma once

#include "link_list_value_widget.h"

namespace tarnwell {

// Several phone numbers, each opening its "tel" address lower-cased.
class PhoneListValueWidget : public LinkListValueWidget {
public:
    explicit PhoneListValueWidget(QStringList values, QString description = {});

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
