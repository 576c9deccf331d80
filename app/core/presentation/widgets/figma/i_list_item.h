#pragma once

#include <QWidget>

namespace tarnwell {

// One row of a list page. The title is the row's name view, a child of the row.
class IListItem : public QWidget {
    Q_OBJECT
public:
    explicit IListItem(QWidget* title, QWidget* parent = nullptr);

    QWidget* title() const { return title_; }

private:
    QWidget* title_;
};

}  // namespace tarnwell
