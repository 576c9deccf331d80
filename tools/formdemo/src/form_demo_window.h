#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "form_demo_options.h"
#include "form_demo_session.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/form/form_summary_page.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"

namespace quillmere::formdemo {

// The demo screen: a bar of Validate, Complete / Not completed, Summary, Validated summary and
// Save answers over the form, at the options' device size in the application's theme. Summary
// pages open as windows of their own.
class FormDemoWindow final : public QWidget {
    Q_OBJECT

public:
    FormDemoWindow(FormDemoSession& session, FormDemoOptions options, QWidget* parent = nullptr);
    ~FormDemoWindow() override;

    // Runs the refreshes asked for and lays the window out, as the first frame would.
    void settle();
    // The window as drawn now; false when the file cannot be written.
    bool saveScreenshot(const QString& path);

    void validate();
    // Completes when the form validates; un-completes a completed form.
    void toggleCompletion();
    FormSummaryPage* showSummary();
    // Null, and a message in the bar, when the form does not validate.
    FormSummaryPage* showValidatedSummary();
    // To the options' file, else to one the user picks.
    void saveAnswers();
    bool saveAnswersTo(const QString& path);

    QString statusText() const { return status_->text(); }
    QPushButton* completionButton() const { return completion_; }
    QWidget* formView() const { return formView_; }
    const std::shared_ptr<const EngineTheme>& theme() const { return theme_; }

private:
    QWidget* buildBar();
    int barColumns(int buttons) const;
    QPushButton* barButton(const QString& label, std::function<void()> onPressed);
    void buildForm();
    void updateCompletionButton();
    FormSummaryPage* openSummary(const ValueMap& values, bool valuesOnly);
    bool isCompleted() const;
    void setStatus(const QString& text);

    FormDemoSession& session_;
    FormDemoOptions options_;
    std::shared_ptr<const EngineTheme> theme_;
    ElementContext barContext_;
    RefreshScheduler scheduler_;
    std::shared_ptr<PageStorage> pageStorage_ = std::make_shared<PageStorage>();
    std::unique_ptr<ElementView> view_;
    QWidget* formHost_;
    QWidget* formView_ = nullptr;
    QLabel* status_;
    QPushButton* completion_ = nullptr;
    std::vector<QPointer<FormSummaryPage>> pages_;
};

}  // namespace quillmere::formdemo
