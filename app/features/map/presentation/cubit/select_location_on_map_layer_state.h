#pragma once

#include <QString>

namespace tarnwell {

// The tap selection on the map's location layers. States compare by kind and text.
class SelectLocationOnMapLayerState {
public:
    enum class Kind { init };

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }

    bool operator==(const SelectLocationOnMapLayerState&) const = default;

protected:
    SelectLocationOnMapLayerState(Kind kind, QString text) : kind_(kind), text_(std::move(text)) {}

private:
    Kind kind_;
    QString text_;
};

// Nothing tapped yet.
class SelectLocationOnMapLayerInitState : public SelectLocationOnMapLayerState {
public:
    SelectLocationOnMapLayerInitState()
        : SelectLocationOnMapLayerState(Kind::init, QStringLiteral("Init")) {}
};

}  // namespace tarnwell
