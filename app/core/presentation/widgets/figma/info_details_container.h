#pragma once

#include <QList>
#include <memory>

#include "i_details_container.h"
#include "i_info_section.h"

class QPropertyAnimation;
class QScrollArea;

namespace tarnwell {

class ItemStateControlCubit;

// A page body of labelled sections that scrolls, white with rounded bottom corners. When the
// item-refresh holder above the context says refreshed, it scrolls back to the top over 500 ms.
// Its views are built once, so a refresh keeps the boxes open or shut as the user left them.
class InfoDetailsContainer : public IDetailsContainer {
    Q_OBJECT
public:
    using SectionList = QList<std::shared_ptr<IInfoSection>>;

    static constexpr int kScrollToTopMs = 500;

    // The context is a view in the window the body will show in.
    InfoDetailsContainer(SectionList sectionList, const QWidget* context,
                         QWidget* parent = nullptr);

    const SectionList& sectionList() const { return sectionList_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

    // The sections, each but the last followed by a gap of 20 (24).
    static ColumnEntries paddingSectionList(const QList<QWidget*>& sections,
                                            const QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followRefreshState();

    SectionList sectionList_;
    QScrollArea* scrollArea_;
    QPropertyAnimation* scrollToTop_;
    std::shared_ptr<ItemStateControlCubit> itemState_;
};

}  // namespace tarnwell
