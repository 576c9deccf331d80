#pragma once

#include <QPointer>

#include "quillmere/src/element_widgets/container_element/container_element_widget_state.h"

class QLabel;

namespace quillmere {

// The unknown element: a red line "Unknown element type: " and the type key, then its
// children as a container builds them.
class UnknownElementWidget final : public ContainerElementWidgetState {
    Q_OBJECT

public:
    static inline const QString kPrefix = QStringLiteral("Unknown element type: ");

    using ContainerElementWidgetState::ContainerElementWidgetState;

    QLabel* typeLine() const { return typeLine_; }

protected:
    QWidget* buildContainerElement(QWidget* current) override;

private:
    QPointer<QLabel> typeLine_;
};

}  // namespace quillmere
