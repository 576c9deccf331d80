#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace tarnwell {

// The section of a list page: a column of the rows its kind builds.
class IListSection : public QWidget {
    Q_OBJECT
public:
    explicit IListSection(QWidget* parent = nullptr);

    // The rows, new at every call; the context is a view in the window the rows will show in.
    virtual QList<QWidget*> buildItemList(QWidget* context) = 0;

    // Replaces the column with the rows of a new buildItemList.
    void build();
    // The rows shown, in order.
    const QList<QWidget*>& items() const { return items_; }

private:
    QVBoxLayout* column_;
    QList<QWidget*> items_;
};

}  // namespace tarnwell
