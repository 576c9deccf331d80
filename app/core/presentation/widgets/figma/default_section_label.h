#pragma once

#include <QString>

#include "i_section_label.h"

namespace tarnwell {

// The label text in the small Montserrat label style (the large one on a tablet in portrait).
class DefaultSectionLabel : public ISectionLabel {
public:
    explicit DefaultSectionLabel(QString label) : label_(std::move(label)) {}

    const QString& label() const { return label_; }
    QWidget* build(const QWidget* context) const override;

private:
    QString label_;
};

}  // namespace tarnwell
