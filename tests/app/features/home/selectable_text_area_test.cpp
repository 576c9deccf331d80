// The home screen's selectable texts: plain texts become selectable, while a text inside a
// button or a tappable view, however deep, leaves the press to it.
#include "features/home/presentation/selectable_text_area.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

// A text one layout box deep inside the view, as prompt boxes and cards hold theirs.
QLabel* nestedText(QWidget* view, const QString& text) {
    auto* box = new QWidget(view);
    auto* label = new QLabel(text, box);
    (new QHBoxLayout(box))->addWidget(label);
    (new QVBoxLayout(view))->addWidget(box);
    return label;
}

TEST(SelectableTextAreaTest, TextsOfTappablesKeepTheirPressesAndOtherTextsBecomeSelectable) {
    QWidget window;
    new SelectableTextArea(&window);
    auto* column = new QVBoxLayout(&window);
    auto* plain = new QLabel(QStringLiteral("Downloaded at 10:46"));
    column->addWidget(plain);
    auto* prompt = new quillmere::TappableWidget();
    QLabel* promptText = nestedText(prompt, QStringLiteral("Signature"));
    column->addWidget(prompt);
    auto* button = new QPushButton();
    button->setMinimumHeight(40);
    QLabel* buttonText = nestedText(button, QStringLiteral("Sync"));
    column->addWidget(button);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, tarnwell::testing::remainingTestWaitMs()));

    EXPECT_TRUE(plain->textInteractionFlags() & Qt::TextSelectableByMouse);
    int tapped = 0;
    int clicked = 0;
    QObject::connect(prompt, &quillmere::TappableWidget::tapped, [&tapped] { ++tapped; });
    QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
    for (QLabel* text : {promptText, buttonText}) {
        SCOPED_TRACE(text->text().toStdString());
        EXPECT_FALSE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          text->mapTo(&window, text->rect().center()));
    }
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(clicked, 1);
}

}  // namespace
}  // namespace tarnwell
