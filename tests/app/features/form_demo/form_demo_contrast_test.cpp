// Demo forms under the application's own theme: the colours the forms engine gives its section
// titles, repeater captions and clear crosses are the ones drawn, also after the views are
// polished again (a theme change, a view moved to another parent).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "form_demo_fixture.h"
#include "quillmere/src/element_widgets/repeater/repeater_add_button.h"
#include "quillmere/src/reusable_widgets/expansion_tile_header.h"
#include "support/app_fonts_once.h"
#include "text_contrast.h"

namespace tarnwell::testing {
namespace {

class FormDemoContrastTest : public FormDemoFixture {
protected:
    void SetUp() override {
        FormDemoFixture::SetUp();
        loadAppFontsOnce();
        window_.resize(412, 860);
        ThemeStyleSheet::apply(&window_, smallTheme());
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // The text of the view against the ground behind it, as the window draws it.
    InkOnGround seen(const QWidget* view) {
        settle();
        const QImage shown = window_.grab().toImage();
        return inkOnGround(shown, QRect(view->mapTo(&window_, QPoint(0, 0)), view->size()));
    }

    // A re-polish of every view, as a switch between the phone and the tablet theme makes.
    void switchThemeAndBack() {
        ThemeStyleSheet::apply(&window_, largeTheme());
        settle();
        ThemeStyleSheet::apply(&window_, smallTheme());
        settle();
    }

    // Moves the page to another parent and back, as a page host does when a page goes over it.
    static void moveAndBack(QWidget* page) {
        QWidget* parent = page->parentWidget();
        QWidget stand;
        page->setParent(&stand);
        page->setParent(parent);
        page->show();
        settle();
    }

    // The colour in the middle of a slider's or scroll bar's handle against the ground most of
    // the control shows.
    InkOnGround handleSeen(QAbstractSlider* control, QStyle::ComplexControl kind,
                           QStyle::SubControl handle) {
        settle();
        QStyleOptionSlider option;
        option.initFrom(control);
        option.orientation = control->orientation();
        option.minimum = control->minimum();
        option.maximum = control->maximum();
        option.sliderPosition = control->sliderPosition();
        option.sliderValue = control->value();
        option.singleStep = control->singleStep();
        option.pageStep = control->pageStep();
        option.subControls = QStyle::SC_All;
        const QPoint origin = control->mapTo(&window_, QPoint(0, 0));
        const QRect handleArea = control->style()->subControlRect(kind, &option, handle, control);
        const QImage shown = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        InkOnGround seen = inkOnGround(shown, QRect(origin, control->size()));
        seen.ink = QColor(shown.pixel(handleArea.center() + origin));
        seen.ratio = contrastRatio(seen.ink, seen.ground);
        return seen;
    }

    template <typename View>
    View* shown(const QString& text = {}) {
        for (View* view : window_.findChildren<View*>()) {
            if (view->isVisible() && (text.isEmpty() || view->property("text") == text)) {
                return view;
            }
        }
        return nullptr;
    }
};

TEST_F(FormDemoContrastTest, ASectionTitleStaysWhiteOnItsHeaderAfterItIsPolishedAgain) {
    FormDemoBuilderPage* page = start(QStringLiteral("one_section_in_a_part"));
    ASSERT_NE(page, nullptr);
    auto* title = shown<QLabel>(QStringLiteral("Site"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(qobject_cast<quillmere::ExpansionTileHeader*>(title->parentWidget()), nullptr);
    const InkOnGround first = seen(title);
    EXPECT_EQ(first.ground, largeTheme().primaryColorDark) << first;
    EXPECT_GE(first.ratio, 7.0) << first;
    switchThemeAndBack();
    EXPECT_GE(seen(title).ratio, 7.0) << "after a theme switch: " << seen(title);
    moveAndBack(page);
    EXPECT_GE(seen(title).ratio, 7.0) << "after a move: " << seen(title);
}

TEST_F(FormDemoContrastTest, TheClearCrossOfAFilledFieldCanBeSeen) {
    ASSERT_NE(start(QStringLiteral("one_section_in_a_part")), nullptr);
    QLineEdit* field = nullptr;
    for (QLineEdit* each : window_.findChildren<QLineEdit*>()) {
        if (each->isVisible()) {
            field = each;
            break;
        }
    }
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("North paddock"));
    settle();
    QToolButton* clear = nullptr;
    for (QToolButton* each : window_.findChildren<QToolButton*>()) {
        if (each->isVisible() && each->toolTip() == QStringLiteral("Clear")) {
            clear = each;
        }
    }
    ASSERT_NE(clear, nullptr) << "a filled field shows its clear cross";
    EXPECT_GE(seen(clear).ratio, 3.0) << seen(clear);
}

TEST_F(FormDemoContrastTest, ARepeatersAddCaptionIsPurpleOnItsGroundAfterItIsPolishedAgain) {
    FormDemoBuilderPage* page = start(QStringLiteral("two_part_two_section_two_repeater"));
    ASSERT_NE(page, nullptr);
    auto* add = shown<quillmere::RepeaterAddButton>();
    ASSERT_NE(add, nullptr);
    QLabel* caption = nullptr;
    for (QLabel* label : add->findChildren<QLabel*>()) {
        if (label->text() == add->caption()) {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    const auto purpleOnItsGround = [&](const char* when) {
        const InkOnGround ink = seen(caption);
        EXPECT_EQ(ink.ground, add->background()) << when << ": " << ink;
        EXPECT_GE(ink.ratio, 4.5) << when << ": " << ink;
        // The caption's group-title purple, not the white of a button's text.
        EXPECT_GT(ink.ink.blue(), ink.ink.red() + 60) << when << ": " << ink;
    };
    purpleOnItsGround("as built");
    switchThemeAndBack();
    purpleOnItsGround("after a theme switch");
    moveAndBack(page);
    purpleOnItsGround("after a move");
}

TEST_F(FormDemoContrastTest, TheHandlesOfTheSliderAndTheFormsScrollBarStandOut) {
    ASSERT_NE(start(QStringLiteral("orvale_one")), nullptr);
    auto* slider = shown<QSlider>();
    ASSERT_NE(slider, nullptr) << "the condition rating's slider";
    const InkOnGround thumb = handleSeen(slider, QStyle::CC_Slider, QStyle::SC_SliderHandle);
    EXPECT_GE(thumb.ratio, 3.0) << "slider handle: " << thumb;
    QScrollBar* bar = nullptr;
    for (QScrollBar* each : window_.findChildren<QScrollBar*>()) {
        if (each->isVisible() && each->maximum() > 0) {
            bar = each;
        }
    }
    ASSERT_NE(bar, nullptr) << "the phone shows the form's scroll bar";
    const InkOnGround grip = handleSeen(bar, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider);
    EXPECT_GE(grip.ratio, 3.0) << "scroll bar handle: " << grip;
}

}  // namespace
}  // namespace tarnwell::testing
