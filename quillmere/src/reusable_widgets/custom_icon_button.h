#pragma once

#include <QAbstractButton>
#include <functional>

namespace quillmere {

class ViewContext;

// A tappable SVG icon of the engine's assets: 32 by 32 on a tablet, 24 by 24 on a phone.
// Without an action a tap does nothing.
class CustomIconButton final : public QAbstractButton {
    Q_OBJECT

public:
    // assetPath: such as "packages/quillmere/assets/icons/undo.svg".
    CustomIconButton(QString assetPath, std::function<void()> onTap, const ViewContext& context,
                     QWidget* parent = nullptr);

    const QString& assetPath() const { return assetPath_; }
    bool hasAction() const { return static_cast<bool>(onTap_); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString assetPath_;
    std::function<void()> onTap_;
    int side_;
};

}  // namespace quillmere
