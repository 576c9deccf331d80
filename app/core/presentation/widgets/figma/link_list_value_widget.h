#pragma once

#include <QStringList>

#include "contact_links.h"
#include "i_value_widget.h"

namespace tarnwell {

// Several values as links with ", " between neighbours, each opening its own address. The
// description is never shown.
class LinkListValueWidget : public IValueWidget {
public:
    const QStringList& values() const { return values_; }

    // The links alone.
    QWidget* build(const QWidget* context) const override;
    // The links, opened with the view as their owner.
    QList<TextRun> linkRuns(TextRunsView* view, const QWidget* context) const;

protected:
    LinkListValueWidget(QStringList values, QString description, ContactLinks::RunOf runOf,
                        ContactLinks::AddressOf addressOf)
        : IValueWidget(std::move(description)),
          values_(std::move(values)),
          runOf_(std::move(runOf)),
          addressOf_(std::move(addressOf)) {}

private:
    QStringList values_;
    ContactLinks::RunOf runOf_;
    ContactLinks::AddressOf addressOf_;
};

}  // namespace tarnwell
