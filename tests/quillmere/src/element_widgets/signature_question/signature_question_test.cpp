// The signature question in a form window and its pad on the window's page host: real mouse
// strokes on the pad, the signature JPEGs on a temporary media folder.
#include "quillmere/src/element_widgets/signature_question/signature_question_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/media/capture_signature_screen.h"
#include "quillmere/src/custom_widgets/media/fitted_image_view.h"
#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/signature_pad_area.h"
#include "quillmere/src/element_widgets/signature_question/signature_image_box.h"
#include "quillmere/src/element_widgets/signature_question/signature_placeholder.h"
#include "quillmere/src/element_widgets/signature_question/signature_question_property.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"
#include "support/media_screen_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// Plays a whole signing round against real widgets and checks the answer and files it leaves. A
// question is built from a JSON string, a click on its content opens the pad as the host's top
// page, strokes are played on the pad's canvas, and Done is awaited through the pad's own signal.
// The answer is then read back from the registry as a map whose path entry names the stored image.
// The helpers build on each other in that order: openPad needs a built question, sign needs an
// open pad, and pressDone needs a stroke. The tests share the fixture's window, host, registry,
// analytics log and the clock value that stored file names follow.
QString signatureQuestion(const QString& id, const QString& args = QStringLiteral("{}")) {
    return QStringLiteral(R"({"type": "signature_question", "id": "%1", "args": %2})")
        .arg(id, args);
}

// Lightness runs from 0 for black to 255 for white. The threshold leaves room for JPEG
// compression, which can shift a stroke's pixels away from pure black, so an exact colour match
// would be brittle.
bool isDark(const QColor& colour) {
    return colour.lightness() < 100;
}

class SignatureQuestionTest : public MediaScreenFixture {
protected:
    void SetUp() override {
        // The engine is created first, so that it already exists while the shared set-up runs.
        FormsEngine::create(FormsEngineSettings{});
        MediaScreenFixture::SetUp();
    }

    // Returns null when the JSON builds some other kind of widget, because the cast checks the
    // type. Pending work is settled before the return, so callers can click the question or
    // inspect it at once.
    SignatureQuestionWidget* question(const QString& id, const QString& args = "{}",
                                      std::optional<ElementContext> where = {}) {
        auto* built =
            qobject_cast<SignatureQuestionWidget*>(build(signatureQuestion(id, args), where));
        settle();
        return built;
    }
    // Gives null whenever the top page is not a signature pad, so the tests also use it to tell
    // that the pad has closed.
    CaptureSignatureScreen* pad() const {
        return qobject_cast<CaptureSignatureScreen*>(host->topPage());
    }
    // Clicks whatever the question shows at the moment: the placeholder if there is one, otherwise
    // the image box of an existing answer. The question must not be null. The result is null when
    // the click opened no pad, which is what the read-only test expects.
    CaptureSignatureScreen* openPad(SignatureQuestionWidget* shown) {
        // The cast gives both branches of the conditional a common type, as the two widgets are of
        // different classes.
        QWidget* content =
            shown->placeholder() ? static_cast<QWidget*>(shown->placeholder()) : shown->imageBox();
        QTest::mouseClick(content, Qt::LeftButton);
        deliverEvents();
        CaptureSignatureScreen* opened = pad();
        // Waiting for the pad to come to rest matters because strokes are placed by fractions of
        // the canvas size, which has to be final by then.
        if (opened) {
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*opened));
        }
        return opened;
    }
    // A horizontal stroke between the fractions of the pad's width, at a fraction of its height.
    void sign(CaptureSignatureScreen* screen, double fromX = 0.1, double toX = 0.4,
              double atY = 0.1) {
        PaintingCanvas* canvas = screen->canvas();
        // Fractions become canvas pixels: on a canvas 400 wide and 600 high, (0.1, 0.1) is the
        // point (40, 60). The same stroke therefore fits pads of any shape.
        const auto at = [canvas](double x, double y) {
            return QPoint(qRound(canvas->width() * x), qRound(canvas->height() * y));
        };
        QTest::mousePress(canvas, Qt::LeftButton, {}, at(fromX, atY));
        // The move goes through the middle of the stroke. With the default arguments that is 0.25
        // of the width, the spot the stored-image test later samples.
        QTest::mouseMove(canvas, at((fromX + toX) / 2, atY));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(toX, atY));
        deliverEvents();
    }
    // Presses "Done" and waits for the save.
    bool pressDone(CaptureSignatureScreen* screen) {
        // The spy must exist before the click, or a save that finishes during the click would go
        // unnoticed and the wait would run out.
        QSignalSpy finished(screen, &CaptureSignatureScreen::saveFinished);
        QTest::mouseClick(screen->doneButton(), Qt::LeftButton);
        // The wait is bounded by the time the test has left. Running out of time returns false,
        // just as a save that reports failure does.
        if (!QTest::qWaitFor([&finished] { return !finished.isEmpty(); },
                             tarnwell::testing::remainingTestWaitMs())) {
            return false;
        }
        settle();
        return finished.front().at(0).toBool();
    }
    void takeScreenshots(const QString& name, QSizeF size);
    // Returns an empty string when the answer is not a map, has no path, or has a path that is not
    // text. The answer is held in a local for as long as the pointers taken from it are used.
    QString storedPath(const QString& id) const {
        const Value value = registry->getValue(id);
        const ValueMap* map = value.asMap();
        const Value* path = map ? map->find(QStringLiteral("path")) : nullptr;
        return path && path->asText() ? *path->asText() : QString();
    }
};

TEST_F(SignatureQuestionTest, TheModelFixesItsClearIconFormFieldAndValues) {
    // The map asks for the opposite of what the question allows: a clear icon, no form field, and
    // a default and a calculated value. The checks below show that none of these requests gets
    // through.
    const auto model =
        SignatureQuestionProperty::fromMap(ValueMap{{"caption", "Owner"},
                                                    {"showClearIcon", true},
                                                    {"needsFormField", false},
                                                    {"defaultValue", "ignored"},
                                                    {"calculatedValue", "ignored too"},
                                                    {"onChanged", "answer.changed"}});
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->typeName(), QStringLiteral("signature_question"));
    EXPECT_FALSE(model->showClearIcon());
    EXPECT_TRUE(model->needsFormField());
    EXPECT_TRUE(model->addLabel());
    EXPECT_FALSE(model->calculatedValue());
    EXPECT_FALSE(model->defaultValue());
    // This model comes from an empty map, so the check is about what is written out when no change
    // handler was given.
    EXPECT_FALSE(
        SignatureQuestionProperty::fromMap({})->toJson().contains(QStringLiteral("onChanged")));
}

TEST_F(SignatureQuestionTest, ThePlaceholderShowsTheQuestionsState) {
    struct Look {
        const char* args;
        bool validate;
        const char* icon;
        QColor text;
        QColor border;
        double width;
    };
    // The last two rows have the same arguments and differ only in validation. A required question
    // thus looks like an ordinary one until it is validated without an answer, and then gets the
    // error border at width 2.
    const Look looks[] = {
        {"{}", false, "active_signature", SignaturePlaceholder::kTextColor,
         SignaturePlaceholder::kBorder, 1},
        {R"({"readonlyIf": true})", false, "inactive_signature",
         SignaturePlaceholder::kReadOnlyTextColor, SignaturePlaceholder::kBorder, 1},
        {R"({"requiredIf": true})", false, "active_signature", SignaturePlaceholder::kTextColor,
         SignaturePlaceholder::kBorder, 1},
        {R"({"requiredIf": true})", true, "active_signature", SignaturePlaceholder::kTextColor,
         SignaturePlaceholder::kErrorBorder, 2},
    };
    int index = 0;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.args);
        // Each row gets its own id, sign0 to sign3, so no row picks up the state of an earlier
        // one.
        SignatureQuestionWidget* shown =
            question(QStringLiteral("sign%1").arg(index++), QString::fromUtf8(look.args));
        ASSERT_NE(shown, nullptr);
        if (look.validate) {
            shown->formField()->validate();
            settle();
        }
        SignaturePlaceholder* placeholder = shown->placeholder();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->icon()->icon().name(), QString::fromUtf8(look.icon));
        EXPECT_EQ(placeholder->label()->text(), QStringLiteral("Signature"));
        EXPECT_EQ(placeholder->label()->palette().color(QPalette::WindowText), look.text);
        EXPECT_EQ(placeholder->border().color, look.border);
        EXPECT_EQ(placeholder->border().width, look.width);
        EXPECT_EQ(placeholder->border().dash, 7);
        EXPECT_EQ(placeholder->border().gap, 3);
    }
}

TEST_F(SignatureQuestionTest, ATapOpensThePadOnlyWhenTheQuestionIsNotReadOnly) {
    SignatureQuestionWidget* locked = question("locked", R"({"readonlyIf": true})");
    EXPECT_EQ(openPad(locked), nullptr);
    SignatureQuestionWidget* open = question("open");
    CaptureSignatureScreen* screen = openPad(open);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->controller()->drawables().empty());
    EXPECT_EQ(screen->controller()->settings().freeStyleColor, QColor(Qt::black));
    EXPECT_EQ(screen->controller()->settings().freeStyleStrokeWidth, 5);
    EXPECT_FALSE(screen->controller()->settings().scalingEnabled);
}

TEST_F(SignatureQuestionTest, DoneAndClearFollowTheStrokesAndEachClearIsLoggedOnce) {
    CaptureSignatureScreen* screen = openPad(question("sign"));
    ASSERT_NE(screen, nullptr);
    // Only the part after the last slash is compared, which keeps the check independent of the
    // asset folder.
    const auto clearIcon = [screen] {
        return screen->clearButton()->assetPath().section(QLatin1Char('/'), -1);
    };
    EXPECT_FALSE(screen->doneButton()->isEnabled());
    EXPECT_EQ(clearIcon(), QStringLiteral("clear_area_disabled.svg"));
    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(analytics->events.isEmpty()) << "nothing to clear";

    // The second round shows that a cleared pad can be signed and cleared again. The log adds up
    // across rounds, so it must hold one entry after the first and two after the second; a clear
    // logged twice would break the count.
    for (int round = 1; round <= 2; ++round) {
        sign(screen);
        EXPECT_TRUE(screen->doneButton()->isEnabled());
        EXPECT_EQ(clearIcon(), QStringLiteral("clear_area.svg"));
        QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
        deliverEvents();
        EXPECT_EQ(analytics->events, QStringList(round, QStringLiteral("clearSignature")));
        EXPECT_TRUE(screen->controller()->drawables().empty());
        EXPECT_FALSE(screen->doneButton()->isEnabled());
        EXPECT_EQ(clearIcon(), QStringLiteral("clear_area_disabled.svg"));
    }
}

TEST_F(SignatureQuestionTest, TheHintGoesWhenAStrokeBeginsAndComesBackWhenThePadIsCleared) {
    CaptureSignatureScreen* screen = openPad(question("sign"));
    ASSERT_NE(screen, nullptr);
    SignaturePadArea* area = screen->pad();
    // Hint-grey pixels in the middle third of the pad, where the hint is drawn and the test's
    // strokes are not.
    const auto hintPixels = [area] {
        const QImage shot = area->grab().toImage();
        int count = 0;
        for (int y = shot.height() / 3; y < shot.height() * 2 / 3; ++y) {
            for (int x = 4; x < shot.width() - 4; ++x) {
                const QColor colour = shot.pixelColor(x, y);
                // A pixel counts when it differs from the background and is lighter than 0xC0,
                // that is 192 of 255. Light hint text passes, while a dark stroke does not. The
                // comparison adds 0 or 1.
                count += colour != SignaturePadArea::kBackground && colour.lightness() > 0xC0;
            }
        }
        return count;
    };
    EXPECT_GT(hintPixels(), 0);
    PaintingCanvas* canvas = screen->canvas();
    // A tenth of the way down lies above the middle third that is scanned, so the stroke cannot
    // hide hint pixels there.
    const QPoint start(canvas->width() / 10, canvas->height() / 10);
    QTest::mousePress(canvas, Qt::LeftButton, {}, start);
    QTest::mouseMove(canvas, start + QPoint(30, 0));
    // Checked before the button is released: the hint has to go while the stroke is being drawn,
    // not once it is finished.
    EXPECT_FALSE(area->isHintShown()) << "the first stroke is under way";
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, start + QPoint(60, 0));
    deliverEvents();
    EXPECT_EQ(hintPixels(), 0);
    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    deliverEvents();
    EXPECT_GT(hintPixels(), 0);
}

TEST_F(SignatureQuestionTest, ATallPadStoresTheDrawingTurnedAndAWideOneAsDrawn) {
    for (const QSize windowSize : {QSize(390, 844), QSize(1280, 800), QSize(700, 700)}) {
        SCOPED_TRACE(windowSize.width());
        window->resize(windowSize);
        deliverEvents();
        // The width makes the id unique, as in sign390, so each size starts without an answer and
        // reads back its own.
        const QString id = QStringLiteral("sign%1").arg(windowSize.width());
        CaptureSignatureScreen* screen = openPad(question(id));
        ASSERT_NE(screen, nullptr);
        const QSize padSize = screen->imageSize();
        ASSERT_EQ(padSize, screen->pad()->size());
        const bool tall = padSize.width() < padSize.height();
        // A square pad turns its hint but stores its drawing unturned, hence "less or equal" here
        // and a strict "less" for the tall case above.
        EXPECT_EQ(screen->pad()->isHintTurned(), padSize.width() <= padSize.height());
        sign(screen);
        ASSERT_TRUE(pressDone(screen));
        EXPECT_EQ(pad(), nullptr);

        const QImage stored(storedPath(id));
        ASSERT_FALSE(stored.isNull());
        const int width = padSize.width();
        const int height = padSize.height();
        if (tall) {
            // Turned a quarter anticlockwise: the top edge of the pad is now its left edge.
            ASSERT_EQ(stored.size(), QSize(height, width));
            // A quarter turn anticlockwise takes the pad point (x, y) to (y, width - x). On a pad
            // 400 wide and 600 high, the middle of the stroke at (100, 60) lands at (60, 300),
            // which is 0.75 of the old width. A clockwise turn would fail here.
            EXPECT_TRUE(isDark(stored.pixelColor(qRound(height * 0.1), qRound(width * 0.75))));
            EXPECT_FALSE(isDark(stored.pixelColor(qRound(height * 0.1), qRound(width * 0.25))));
        } else {
            ASSERT_EQ(stored.size(), padSize);
            EXPECT_TRUE(isDark(stored.pixelColor(qRound(width * 0.25), qRound(height * 0.1))));
            EXPECT_FALSE(isDark(stored.pixelColor(qRound(width * 0.75), qRound(height * 0.1))));
        }
        // Away from the stroke the image is flat white, which JPEG keeps exactly, so no tolerance
        // is needed.
        EXPECT_EQ(stored.pixelColor(width / 2, width / 2 + 5), QColor(Qt::white))
            << "the rest is white";
    }
}

TEST_F(SignatureQuestionTest, SigningAgainReplacesTheAnswerAndDeletesTheFirstFile) {
    SignatureQuestionWidget* shown = question("sign");
    CaptureSignatureScreen* screen = openPad(shown);
    sign(screen);
    ASSERT_TRUE(pressDone(screen));
    const QString first = storedPath("sign");
    // The name is the clock time down to milliseconds: 5 January 2024, 10:20:30.000 becomes
    // 20240105_102030000.
    EXPECT_EQ(first, mediaPath("signatures/20240105_102030000.jpg"));
    const Value firstAnswer = registry->getValue("sign");
    EXPECT_EQ(*firstAnswer.asMap()->find(QStringLiteral("createdDate")), Value(now));
    ASSERT_NE(shown->imageBox(), nullptr) << "the question shows the signature";
    EXPECT_EQ(shown->imageBox()->image()->path(), first);
    EXPECT_EQ(shown->imageBox()->background(), SignatureImageBox::kBackground);

    // Moving the clock gives the second signature a name of its own. With the same time both files
    // would share one name, and the removal of the first could not be seen.
    now = DateTime::local(2024, 1, 5, 10, 21, 0, 250);
    screen = openPad(shown);
    ASSERT_NE(screen, nullptr) << "the signature opens the pad again";
    sign(screen, 0.2, 0.8, 0.5);
    ASSERT_TRUE(pressDone(screen));
    EXPECT_EQ(storedPath("sign"), mediaPath("signatures/20240105_102100250.jpg"));
    // The whole folder listing is compared, so a leftover first file would fail the test.
    EXPECT_EQ(filesIn("signatures"), QStringList{"20240105_102100250.jpg"});
    EXPECT_EQ(shown->imageBox()->image()->path(), storedPath("sign"));
}

TEST_F(SignatureQuestionTest, AnAnswerOutsideTheMediaFolderIsReplacedButItsFileKept) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("keep.jpg");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("someone else's file");
    file.close();
    // The answer is stored before the question is built, so the question starts out already
    // answered, with a file that lies outside the media folder and is not even a picture.
    registry->setValue("sign", ValueMap{{"path", outside}, {"createdDate", now}});
    CaptureSignatureScreen* screen = openPad(question("sign"));
    ASSERT_NE(screen, nullptr);
    sign(screen);
    ASSERT_TRUE(pressDone(screen));
    // Only the answer changes. Deleting the replaced file, as happens for one in the signatures
    // folder, must not reach files elsewhere.
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(storedPath("sign"), mediaPath("signatures/20240105_102030000.jpg"));
}

TEST_F(SignatureQuestionTest, CancelBackAndAFailedWriteLeaveTheAnswerAlone) {
    SignatureQuestionWidget* shown = question("sign");
    // Both ways out are tried after a stroke, so there is a drawing to discard. The second pass
    // also shows that the question opens again after a cancel.
    for (const bool byBack : {false, true}) {
        CaptureSignatureScreen* screen = openPad(shown);
        ASSERT_NE(screen, nullptr);
        sign(screen);
        if (byBack) {
            finish(host->handleBackRequest());
        } else {
            QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
        }
        deliverEvents();
        EXPECT_EQ(pad(), nullptr);
        EXPECT_TRUE(registry->getValue("sign").isNull());
    }

    // A signature folder that cannot be made: the pad stays with the drawing, nothing is stored.
    ASSERT_TRUE(QDir(mediaPath("signatures")).removeRecursively());
    // A plain file now takes the folder's name, so the folder cannot be created and the save has
    // to fail.
    QFile blocking(mediaPath("signatures"));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    CaptureSignatureScreen* screen = openPad(shown);
    sign(screen);
    EXPECT_FALSE(pressDone(screen));
    // The very same pad must still be on top with its one stroke, so the user loses nothing and
    // can try again.
    EXPECT_EQ(pad(), screen);
    EXPECT_EQ(screen->controller()->drawables().size(), 1u);
    EXPECT_TRUE(registry->getValue("sign").isNull());
    EXPECT_TRUE(host->dialogs().empty()) << "no message";
}

// The four looks of the question, and the pad with a stroke along its length.
void SignatureQuestionTest::takeScreenshots(const QString& name, QSizeF size) {
    window->resize(size.toSize());
    deliverEvents();
    const ElementContext where = contextFor(size);
    question("plain", R"({"caption": "Owner's signature"})", where);
    question("locked", R"({"caption": "Inspector's signature", "readonlyIf": true})", where);
    SignatureQuestionWidget* required =
        question("required", R"({"caption": "Witness signature", "requiredIf": true})", where);
    // Validating without an answer brings out the error look for the picture.
    required->formField()->validate();
    SignatureQuestionWidget* signedOne = question("signed", R"({"caption": "Signed"})", where);
    CaptureSignatureScreen* screen = openPad(signedOne);
    ASSERT_NE(screen, nullptr);
    // A turned hint means the user signs along the pad's height, so the stroke runs from a sixth
    // to five sixths of the way down, with a bend of 20 pixels at the middle. Otherwise it runs
    // across at half height.
    if (screen->pad()->isHintTurned()) {
        PaintingCanvas* canvas = screen->canvas();
        const int x = canvas->width() / 2;
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(x, canvas->height() / 6));
        QTest::mouseMove(canvas, QPoint(x + 20, canvas->height() / 2));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(x, canvas->height() * 5 / 6));
    } else {
        sign(screen, 0.1, 0.9, 0.5);
    }
    // The pad has to be captured before Done, since a successful save closes it. That save also
    // gives the fourth question its signed look for the second picture.
    saveScreenshot(QStringLiteral("quillmere_signature_pad_%1").arg(name));
    ASSERT_TRUE(pressDone(screen));
    settle();
    saveScreenshot(QStringLiteral("quillmere_signature_question_%1").arg(name));
}

TEST_F(SignatureQuestionTest, ScreenshotsOnAPhone) {
    // The name ends up in both picture names, here quillmere_signature_pad_phone and
    // quillmere_signature_question_phone, so it must differ between the three tests or they would
    // overwrite each other.
    takeScreenshots("phone", kPhonePortrait);
}

TEST_F(SignatureQuestionTest, ScreenshotsOnATabletInPortrait) {
    takeScreenshots("tablet_portrait", kTabletPortrait);
}

TEST_F(SignatureQuestionTest, ScreenshotsOnATabletInLandscape) {
    takeScreenshots("tablet_landscape", kTabletLandscape);
}

}  // namespace
}  // namespace quillmere::testing
