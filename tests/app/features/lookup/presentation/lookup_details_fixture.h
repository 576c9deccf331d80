/*
 * Provides what the lookup details tests share: sample entries, a recorder for opened URLs and a
 * fixture with a phone-sized window. open() asks the real lookup service to show an entry over
 * that window, and dialog() and texts() then read the result from the widget tree. The returned
 * task stays pending until the dialog closes, so a test has to close the dialog before it can
 * finish the task.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <tuple>

#include "core/presentation/theme/app_fonts.h"
#include "features/lookup/presentation/lookup_details_dialog.h"
#include "features/lookup/presentation/restricted_html_view.h"
#include "features/lookup/services/local_lookup_service.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::testing {

namespace lookup_details_cases {

using quillmere::LookupType;
using quillmere::Value;
using quillmere::ValueList;
using quillmere::ValueMap;

// Writes down every URL the desktop would have opened.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, so open() has to remain a slot of this class. javascript
    // and file are included so that a link which should not open is recorded instead of reaching
    // the desktop.
    UrlRecorder() {
        for (const char* scheme : {"mailto", "tel", "http", "https", "javascript", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // The handlers point at this object and must be removed before it is gone. The list has to
    // match the one in the constructor.
    ~UrlRecorder() override {
        for (const char* scheme : {"mailto", "tel", "http", "https", "javascript", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QStringList opened;

public slots:
    // toString() gives the readable form, so a space in a phone number stays a space and is not
    // written as %20.
    void open(const QUrl& url) { opened << url.toString(); }
};

inline const ValueMap kContact{
    {"Name", Value("Aroha Ngata")},
    {"Category", Value("Landowner")},
    {"Email", Value(ValueList{Value("Aroha.Ngata@Example.org"), Value("a.ngata@example.net")})},
    {"Phone", Value(ValueList{Value("021 555 0130"), Value("09 555 0131")})}};

// The description mixes a normal link with a script link, a remote image and a script element, so
// one entry covers both what must appear and what must not.
inline const ValueMap kRegister{
    {"Status", Value("Granted")},
    {"Sub Type", Value("Land use")},
    {"Type", Value("Resource consent")},
    {"Group", Value("Consents")},
    {"Description",
     Value("<p>Earthworks near the <b>stream</b>. <a href=\"https://example.org/c/42\">Consent "
           "file</a> <a href=\"javascript:alert(1)\">script</a> <img "
           "src=\"http://tracker.example/p.png\"></p><script>alert(2)</script>")},
    {"Name", Value("RC-2041 Riverside earthworks")}};

// A phone-sized window with a focused field, over which the lookup service opens its details.
class LookupDetailsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        window.resize(390, 844);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(new QLabel(QStringLiteral("A form with a lookup question")));
        field = new QLineEdit;
        column->addWidget(field);
        column->addStretch(1);
        window.show();
        // The wait is limited to the time the test has left. The field gets the focus only after
        // the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, remainingTestWaitMs()));
        field->setFocus();
    }

    // Opens the details over the window; the task completes when the dialog has closed.
    QCoro::Task<void> open(LookupType type, const ValueMap& details) {
        auto context = std::make_shared<quillmere::ElementContext>(
            field, QSizeF(window.size()), std::shared_ptr<const quillmere::EngineTheme>());
        // The events processed next let the dialog appear before the task is returned, so callers
        // can look for it at once.
        QCoro::Task<void> task = service.showDetails(type, std::move(context), details);
        QCoreApplication::processEvents();
        return task;
    }
    // Null when no dialog is open. A closed dialog is still found until its deletion has been
    // carried out.
    LookupDetailsDialog* dialog() const {
        return window.findChild<LookupDetailsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Needs an open dialog. Widgets with this name that are neither labels nor push buttons are
    // left out.
    QStringList texts(const QString& name) const {
        QStringList found;
        for (const QWidget* widget : dialog()->findChildren<QWidget*>(name)) {
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                found << label->text();
            } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                found << button->text();
            }
        }
        return found;
    }
    void capture(const QString& name) {
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage();
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }

    // The tests call nothing but showDetails() on it, and they do so with none of its four
    // dependencies set.
    LocalLookupService service{nullptr, nullptr, nullptr, nullptr};
    QWidget window;
    QLineEdit* field = nullptr;
};

}  // namespace lookup_details_cases

}  // namespace tarnwell::testing
