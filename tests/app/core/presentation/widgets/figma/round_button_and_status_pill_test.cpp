// The large round button's padding, enabling, colours and icon, and the status pill's box.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/presentation/widgets/figma/status_pill.h"
#include "features/login/presentation/local_authentication/face_id_button.h"
#include "support/info_fixture.h"

namespace tarnwell {
namespace {

// Buttons and pills are built on window_ and put in its column, so they take the style sheet set
// here and are measured after a real layout pass.
class RoundButtonTest : public testing::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // This has to follow the base SetUp, which creates window_.
        ThemeStyleSheet::apply(window_.get(), smallTheme());
    }

    QImage shot(QWidget* view) { return view->grab().toImage(); }
};

TEST_F(RoundButtonTest, TheLargeButtonIsPaddedSixteenAndTwentyFourWhateverItsLabelSize) {
    for (const std::optional<TextStyle>& labelStyle :
         {std::optional<TextStyle>(), std::optional(FigmaTextTheme::BodyRegularS()),
          std::optional(FigmaTextTheme::DisplayM())}) {
        auto* button = place(new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Sign In"),
                                                       [] {}, {.labelStyle = labelStyle}));
        EXPECT_EQ(button->getVerticalPaddingSize(), 16);
        EXPECT_EQ(button->getHorizontalPaddingSize(), 24);
        const QFontMetrics metrics(button->font());
        // Without a label style the font falls back to 20 pixels; with one it takes the style's
        // size, rounded to a whole pixel.
        EXPECT_EQ(button->font().pixelSize(), labelStyle ? qRound(labelStyle->size) : 20);
        // The hint is the text plus padding on both sides, so taking the text away must leave 2 ×
        // 24 = 48 across and 2 × 16 = 32 down, whatever the font size.
        const QSize hint = button->sizeHint();
        // Within a pixel of the text's rounding.
        EXPECT_NEAR(hint.width() - metrics.horizontalAdvance(button->text()), 48, 1);
        EXPECT_NEAR(hint.height() - metrics.height(), 32, 1);
        delete button;
    }
}

TEST_F(RoundButtonTest, WithoutAnActionTheButtonIsDisabledInTheGivenColoursElseTheTheme) {
    const QColor background(0x11, 0x22, 0x33);
    auto* given = new FigmaRoundButtonLarge(
        window_.get(), QStringLiteral("Sync Data"), {},
        {.disabledBackGroundColor = background, .disabledForeGroundColor = QColor(Qt::yellow)});
    auto* themed = new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Next"), {});
    auto* enabled = new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Back"), [] {},
                                              {.backgroundColor = QColor(Qt::darkGreen)});
    // The first two buttons are just added to the column. place() comes last because it adds the
    // stretch beneath them, shows the window and lets the layout settle for all three.
    column_->addWidget(given);
    column_->addWidget(themed);
    place(enabled);
    EXPECT_FALSE(given->isEnabled());
    EXPECT_FALSE(themed->isEnabled());
    EXPECT_TRUE(enabled->isEnabled());
    // The sample lies 2 pixels below the top edge, inside the 16 pixels of padding above the
    // label, so it reads the fill and not a letter.
    EXPECT_EQ(shot(given).pixelColor(given->width() / 2, 2), background);
    EXPECT_EQ(shot(themed).pixelColor(themed->width() / 2, 2), smallTheme().disabledColor);
    EXPECT_EQ(shot(enabled).pixelColor(enabled->width() / 2, 2), QColor(Qt::darkGreen));
    bool yellowText = false;
    const QImage givenShot = shot(given);
    // The label's yellow is searched for, as the position of its strokes depends on the font. The
    // bounds leave room for smoothed edges, and the background (17, 34, 51) cannot pass for
    // yellow.
    for (int x = 0; x < givenShot.width() && !yellowText; ++x) {
        for (int y = 0; y < givenShot.height() && !yellowText; ++y) {
            const QColor pixel = givenShot.pixelColor(x, y);
            yellowText = pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 60;
        }
    }
    EXPECT_TRUE(yellowText);
    // The local-authentication choices do nothing when pressed, and stay enabled.
    EXPECT_TRUE(FaceIDButton(window_.get()).isEnabled());
}

TEST_F(RoundButtonTest, TheIconStandsBeforeTheLabel) {
    QPixmap mark(20, 20);
    mark.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon. The mark is a
        // 12 × 12 white square inside a transparent border of 4.
        QPainter painter(&mark);
        painter.fillRect(QRect(4, 4, 12, 12), Qt::white);
    }
    auto* button = place(new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Syncing"), [] {},
                                                   {.backgroundColor = QColor(Qt::blue),
                                                    .foregroundColor = QColor(Qt::yellow),
                                                    .icon = QIcon(mark)}));
    const QImage image = shot(button);
    // Both start at values no column can have: -1 until a white pixel is found, the image's width
    // until a yellow one is.
    int lastMark = -1;
    int firstLabel = image.width();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Blue tells the two apart: white has more than 200 of it, yellow less than 60. The
            // button's blue fill has no red and matches neither. Columns run left to right, so the
            // last white one found is the rightmost.
            if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200) {
                lastMark = x;
            }
            if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 60) {
                firstLabel = qMin(firstLabel, x);
            }
        }
    }
    ASSERT_GE(lastMark, 0);
    EXPECT_LT(lastMark, firstLabel);
}

TEST_F(RoundButtonTest, AStatusPillPadsItsTextInARoundedFillAlsoWhenEmpty) {
    const QColor fill(0xE6, 0xF4, 0xEA);
    for (const QString& text : {QStringLiteral("In Progress"), QString()}) {
        auto* pill = place(new StatusPill(text, QColor(0x1E, 0x7B, 0x34), fill));
        const TextStyle style = pill->textStyle();
        EXPECT_EQ(style.size, 12);
        EXPECT_DOUBLE_EQ(*style.height, 16.0 / 12.0);
        EXPECT_EQ(style.weight, FigmaTextTheme::BodySemiBoldL().weight);
        const double textWidth = QFontMetricsF(pill->font()).horizontalAdvance(text);
        // The text width is rounded up before the 16 of side padding is added, so a text 61.3 wide
        // gives 62 + 16 = 78. An empty text leaves a pill of 16 × 24.
        EXPECT_EQ(pill->size(), QSize(int(std::ceil(textWidth)) + 16, 24));
        QImage image(pill->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Passing DrawChildren alone leaves out the window background that render() draws by
        // default. With it the corner would be filled and the check for a clear corner would fail.
        pill->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(image.pixelColor(4, pill->height() / 2), fill);
        // Rounded: the very corner stays clear.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        delete pill;
    }
}

}  // namespace
}  // namespace tarnwell
