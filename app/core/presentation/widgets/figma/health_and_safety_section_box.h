#pragma once

#include <QColor>

#include "i_section_box.h"

namespace tarnwell {

// The pale yellow box with an amber border that marks health-and-safety content in every panel.
class HealthAndSafetySectionBox : public ISectionBox {
public:
    static inline const QColor kBackground = QColor(0xFF, 0xFA, 0xE9);
    static inline const QColor kBorder = QColor(0xF0, 0xB0, 0x2C);

    explicit HealthAndSafetySectionBox(ElementContentList elementContentList,
                                       QColor backgroundColor = kBackground)
        : ISectionBox(std::move(elementContentList)), backgroundColor_(backgroundColor) {}

    const QColor& backgroundColor() const { return backgroundColor_; }

    QWidget* build(const QWidget* context) const override;

private:
    QColor backgroundColor_;
};

}  // namespace tarnwell
