/*
 * Checks that the choice between window and drawer follows the size of the top-level window around
 * a widget, not the size of the widget asked about.
 */
#include "core/presentation/widgets/details_widget/i_details_widget.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace tarnwell {
namespace {

TEST(IDetailsWidgetTest, OnlyATabletInLandscapeUsesTheWindow) {
    struct Case {
        QSize window;
        DetailsWidgetType type;
    };
    // Landscape alone is not enough: 800x500 is wider than tall yet gets the drawer, and so does
    // the square 700x700.
    const std::vector<Case> cases = {
        {QSize(1000, 700), DetailsWidgetType::window},
        {QSize(700, 1000), DetailsWidgetType::drawer},
        {QSize(800, 500), DetailsWidgetType::drawer},
        {QSize(700, 700), DetailsWidgetType::drawer},
    };
    for (const Case& each : cases) {
        QWidget window;
        window.resize(each.window);
        auto* view = new QWidget(&window);
        EXPECT_EQ(IDetailsWidget::getDetailsWidgetType(view), each.type)
            << each.window.width() << "x" << each.window.height();
    }
}

}  // namespace
}  // namespace tarnwell
