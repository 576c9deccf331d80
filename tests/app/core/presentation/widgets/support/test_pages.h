#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <memory>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "core/presentation/widgets/root_container/root_container.h"

namespace tarnwell::testing {

// A details page with a titled header, a line of content and a number of action buttons, all
// made with the page; initialising it builds a title and an empty body.
template <typename Self>
class TitledPage : public RootContainer {
public:
    explicit TitledPage(QString title, int buttons = 0, int contentHeight = 40)
        : title_(std::move(title)), buttons_(buttons), contentHeight_(contentHeight) {
        auto* header = new QLabel(title_);
        header->setObjectName(QStringLiteral("header"));
        header->setFixedHeight(30);
        setContainerHeader(header);
        auto* details = new QLabel(QStringLiteral("details of ") + title_);
        details->setObjectName(QStringLiteral("details"));
        details->setMinimumHeight(0);
        details->setFixedHeight(contentHeight_);
        setDetailsContainer(details);
        for (int index = 0; index < buttons_; ++index) {
            addActionButton(new QPushButton(QStringLiteral("action %1").arg(index)));
        }
    }

    DrawerTitle* buildTitle() const override { return new DrawerTitle(title_); }
    IDetailsContainer* buildDetailsContainer(QWidget*) override { return new IDetailsContainer(); }
    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                          std::shared_ptr<IDetailsWidget>) override {}

    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<Self>(title_, buttons_, contentHeight_);
    }

    const QString& title() const { return title_; }

private:
    QString title_;
    int buttons_;
    int contentHeight_;
};

class JobPage final : public TitledPage<JobPage> {
public:
    using TitledPage::TitledPage;
};

class FormPage final : public TitledPage<FormPage> {
public:
    using TitledPage::TitledPage;
};

// A page type whose feature registered no state manager.
class UnmanagedPage final : public TitledPage<UnmanagedPage> {
public:
    using TitledPage::TitledPage;
};

}  // namespace tarnwell::testing
