/*
 * Runs the demo from arguments to exit code: parse the options, load the fonts, open the session,
 * show the window. Refused arguments or a form that cannot be opened end the run before a window
 * exists. The session is declared before the window, which refers to it, so the window is
 * destroyed first.
 */
#include "form_demo_app.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_options.h"
#include "form_demo_session.h"
#include "form_demo_window.h"

namespace quillmere::formdemo {

int runFormDemo(const QStringList& arguments) {
    QTextStream errors(stderr);
    const std::expected<FormDemoOptions, QString> options = FormDemoOptions::parse(arguments);
    if (!options) {
        errors << options.error() << Qt::endl << FormDemoOptions::usage() << Qt::endl;
        return 2;
    }
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    std::expected<std::unique_ptr<FormDemoSession>, QString> session =
        FormDemoSession::open(*options);
    if (!session) {
        errors << session.error() << Qt::endl;
        return 1;
    }
    FormDemoWindow window(**session, *options);
    window.show();
    if (!options->screenshotPath) {
        return QApplication::exec();
    }
    int outcome = 0;
    // The zero delay holds the capture back until exec() runs, so quit() has a loop to end. The
    // locals captured by reference stay alive because exec() blocks this function.
    QTimer::singleShot(0, &window, [&window, &outcome, &errors, &options] {
        if (!window.saveScreenshot(*options->screenshotPath)) {
            errors << *options->screenshotPath << ": cannot be written" << Qt::endl;
            outcome = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    return outcome;
}

}  // namespace quillmere::formdemo
