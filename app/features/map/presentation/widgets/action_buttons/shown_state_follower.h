#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace tarnwell {

class StateHolderBase;

// Follows a state holder of the view tree for exactly as long as a view is shown: a page kept
// off screen (in the back stack, or after its host closed) reacts to nothing. The holder is
// looked up above the view each time it is shown; none found means nothing to follow.
class ShownStateFollower final : public QObject {
    Q_OBJECT
public:
    using FindHolder = std::function<std::shared_ptr<StateHolderBase>(const QWidget* view)>;
    using React = std::function<void(const std::shared_ptr<StateHolderBase>& holder)>;

    // The follower belongs to the view.
    ShownStateFollower(QWidget* view, FindHolder findHolder, React react);

    bool isFollowing() const { return static_cast<bool>(following_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void stop();

    QWidget* view_;
    FindHolder findHolder_;
    React react_;
    QMetaObject::Connection following_;
};

}  // namespace tarnwell
