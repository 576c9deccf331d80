/*
 * Holds one immutable picture of the split screen: a kind, three visibility flags and up to two
 * shared details hosts. Derived states add no fields and only choose the constructor's arguments,
 * so a copy as the base type loses nothing.
 */
#pragma once

#include <memory>

namespace tarnwell {

class IDetailsWidget;

// Which of the split screen's three panels are shown, and the details hosts of panels two and
// three where they are.
class SplitScreenState {
public:
    enum class Kind { initial, panelOneFullScreen, panelOnePanelTwo, panelTwoPanelThree };

    Kind kind() const { return kind_; }
    bool isPanelOneVisible() const { return panelOneVisible_; }
    bool isPanelTwoVisible() const { return panelTwoVisible_; }
    bool isPanelThreeVisible() const { return panelThreeVisible_; }
    // Null in the kinds that show panel one alone, and wherever the caller passed no host.
    const std::shared_ptr<IDetailsWidget>& panelTwoWidget() const { return panelTwoWidget_; }
    const std::shared_ptr<IDetailsWidget>& panelThreeWidget() const { return panelThreeWidget_; }

protected:
    // Nothing here checks the flags against the kind, so each derived state must pass a matching
    // set, with panel two's host before panel three's.
    SplitScreenState(Kind kind, bool panelOneVisible, bool panelTwoVisible, bool panelThreeVisible,
                     std::shared_ptr<IDetailsWidget> panelTwoWidget = nullptr,
                     std::shared_ptr<IDetailsWidget> panelThreeWidget = nullptr)
        : kind_(kind),
          panelOneVisible_(panelOneVisible),
          panelTwoVisible_(panelTwoVisible),
          panelThreeVisible_(panelThreeVisible),
          panelTwoWidget_(std::move(panelTwoWidget)),
          panelThreeWidget_(std::move(panelThreeWidget)) {}

private:
    Kind kind_;
    bool panelOneVisible_;
    bool panelTwoVisible_;
    bool panelThreeVisible_;
    std::shared_ptr<IDetailsWidget> panelTwoWidget_;
    std::shared_ptr<IDetailsWidget> panelThreeWidget_;
};

}  // namespace tarnwell
