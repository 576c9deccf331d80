#pragma once

#include "link_list_value_widget.h"

namespace tarnwell {

// Several e-mail addresses, each opening its "mailto" address lower-cased.
class EmailListValueWidget : public LinkListValueWidget {
public:
    explicit EmailListValueWidget(QStringList values, QString description = {});

    TextStyle getStyle(const QWidget* context) const override;
};

}  // namespace tarnwell
