#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/core/value_map.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QAbstractButton;
class QLabel;

namespace quillmere {
class FormsEngine;
class FormSummaryPage;
}  // namespace quillmere

namespace tarnwell {

class FormDemoBloc;

// The opened demonstration form under the title "Dynamic Form Demo", with the actions that show
// its answers, as entered or once valid, on the form summary page. Leaving it tells the demo's
// state holder that the demo is done.
class FormDemoBuilderPage final : public QWidget, public quillmere::IHostedPage {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Dynamic Form Demo");
    static inline const QString kShowValidated = QStringLiteral("Show validated");
    static inline const QString kShowData = QStringLiteral("Show data");

    // Pushes a page of the form on the context window's page host, with the demo state holder
    // that the views above the context provide. Null when they provide none.
    static FormDemoBuilderPage* route(QWidget* context, quillmere::ViewBuilder builder);

    FormDemoBuilderPage(quillmere::ViewBuilder builder, std::shared_ptr<FormDemoBloc> bloc,
                        std::shared_ptr<quillmere::FormsEngine> engine, QWidget* parent = nullptr);
    ~FormDemoBuilderPage() override;

    QAbstractButton* backButton() const { return back_; }
    QAbstractButton* showValidatedButton() const { return showValidated_; }
    QAbstractButton* showDataButton() const { return showData_; }
    QLabel* titleLabel() const { return title_; }
    QWidget* formView() const { return form_; }
    const std::shared_ptr<FormDemoBloc>& bloc() const { return bloc_; }

    // The summary page of the current answers; null when the form is not valid.
    quillmere::FormSummaryPage* showValidated();
    quillmere::FormSummaryPage* showData();

    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;
    bool mayPop() override;

private:
    QWidget* buildTitleBar();
    QWidget* buildForm(const quillmere::ViewBuilder& builder);
    quillmere::FormSummaryPage* pushSummary(const quillmere::ValueMap& values, bool validated);
    void leave();
    void sendDone();

    std::shared_ptr<FormDemoBloc> bloc_;
    std::shared_ptr<quillmere::FormsEngine> engine_;
    quillmere::RefreshScheduler scheduler_;
    std::vector<std::unique_ptr<quillmere::ElementView>> views_;
    QAbstractButton* back_ = nullptr;
    QAbstractButton* showValidated_ = nullptr;
    QAbstractButton* showData_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* form_ = nullptr;
    bool done_ = false;
};

}  // namespace tarnwell
