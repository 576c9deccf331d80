/*
 * Opens a form in the engine, from the options' files or from text and answers already read. The
 * first open() does the reading and hands over to the second, which creates the services, passes
 * them to the engine and keeps the view builder it gets back. The caller receives either a session
 * with its form open or a message.
 */
#include "form_demo_session.h"

#include <QTextStream>

#include "form_demo_files.h"
#include "quillmere/src/element_widgets/register_element_widgets.h"

namespace quillmere::formdemo {

std::expected<std::unique_ptr<FormDemoSession>, QString> FormDemoSession::open(
    const FormDemoOptions& options) {
    const std::expected<QString, QString> definition =
        FormDemoFiles::readDefinition(options.definitionPath);
    if (!definition) {
        return std::unexpected(definition.error());
    }
    ValueMap answers;
    if (options.answersPath) {
        std::expected<ValueMap, QString> read = FormDemoFiles::readAnswers(*options.answersPath);
        if (read) {
            // Taken for any message from readAnswers(), a missing file included; answers then
            // stays empty.
            answers = std::move(*read);
        } else if (options.ignoreBadAnswers) {
            QTextStream(stderr) << read.error() << "; opened without answers" << Qt::endl;
        } else {
            return std::unexpected(read.error());
        }
    }
    return open(*definition, answers, options.appMode);
}

std::expected<std::unique_ptr<FormDemoSession>, QString> FormDemoSession::open(
    const QString& definition, const ValueMap& answers, AppMode appMode) {
    registerElementWidgets();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FormDemoSession> session(new FormDemoSession());
    session->engine_ = FormsEngine::create({});
    session->analytics_ = std::make_shared<RecordingFormAnalyticsService>();
    session->filePathManager_ = std::make_shared<TemporaryFilePathManager>();
    session->lookup_ = std::make_shared<testing::InMemoryLocalLookup>();
    session->appMode_ = appMode;
    // A standard exception from the engine becomes a message, and the partly filled session is
    // freed on the way out.
    try {
        session->viewBuilder_ =
            session->engine_->open(kDemoJobId, definition, appMode, session->analytics_, answers,
                                   session->lookup_, session->filePathManager_);
    } catch (const std::exception& error) {
        return std::unexpected(QStringLiteral("The form cannot be opened: ")
                               + QString::fromUtf8(error.what()));
    }
    return session;
}

}  // namespace quillmere::formdemo
