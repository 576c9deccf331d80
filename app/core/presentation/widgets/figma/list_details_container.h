#pragma once

#include "i_details_container.h"

class QScrollArea;

namespace tarnwell {

class IListSection;

// A page body of one list section that scrolls, padded 16 at the sides and 56 below (28 and 72
// on a tablet in portrait), white with rounded bottom corners. It builds the section's rows.
class ListDetailsContainer : public IDetailsContainer {
    Q_OBJECT
public:
    // Takes the section. The context is a view in the window the body will show in.
    ListDetailsContainer(IListSection* listSection, const QWidget* context,
                         QWidget* parent = nullptr);

    IListSection* listSection() const { return listSection_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IListSection* listSection_;
    QScrollArea* scrollArea_;
};

}  // namespace tarnwell
