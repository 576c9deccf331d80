#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/figma/default_element_content.h"
#include "core/presentation/widgets/figma/default_name_widget.h"
#include "core/presentation/widgets/figma/default_value_widget.h"

namespace tarnwell::testing {

inline const QSize kPhone(412, 860);
inline const QSize kTabletPortrait(800, 1280);

// A window of a device class that info blocks are built for and shown in.
class InfoTest : public ShellTest {
protected:
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        ShellTest::SetUp();
        window_ = std::make_unique<QWidget>();
        window_->resize(kPhone);
        column_ = new QVBoxLayout(window_.get());
        column_->setContentsMargins(0, 0, 0, 0);
        column_->setSpacing(0);
    }

    void TearDown() override {
        window_.reset();
        ShellTest::TearDown();
    }

    const QWidget* context() const { return window_.get(); }

    // Shows the view in the window, laid out at the window's width.
    template <typename View>
    View* place(View* view, bool fill = false) {
        column_->addWidget(view, fill ? 1 : 0);
        if (!fill) {
            column_->addStretch(1);
        }
        window_->show();
        settle();
        return view;
    }

    // The top of a view in the window's coordinates.
    int topOf(const QWidget* view) const { return view->mapTo(window_.get(), QPoint(0, 0)).y(); }
    int bottomOf(const QWidget* view) const { return topOf(view) + view->height(); }

public:
    // A plain row of a name and a value.
    static std::shared_ptr<IElementContent> row(const QString& name, const QString& value) {
        return std::make_shared<DefaultElementContent>(std::make_shared<DefaultNameWidget>(name),
                                                       std::make_shared<DefaultValueWidget>(value));
    }

protected:
    std::unique_ptr<QWidget> window_;
    QVBoxLayout* column_ = nullptr;
};

}  // namespace tarnwell::testing
