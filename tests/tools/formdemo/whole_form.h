#pragma once

#include <gtest/gtest.h>

#include <QScrollArea>

#include "form_demo_window.h"

namespace quillmere::formdemo {

// Makes the window taller by what the form's scroll area hides, so the whole form is in the
// picture. Rows that wrap (chips) make the height follow the width.
inline void showWholeForm(FormDemoWindow& window, FormDemoDevice device) {
    const QSize size = FormDemoDevices::size(device);
    auto* area = window.formView()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QWidget* content = area->widget();
    const int needed =
        qMax(content->sizeHint().height(), content->heightForWidth(area->viewport()->width()));
    window.resize(size.width(), size.height() + qMax(0, needed - area->viewport()->height()));
    window.settle();
}

}  // namespace quillmere::formdemo
