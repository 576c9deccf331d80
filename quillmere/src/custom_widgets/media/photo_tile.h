#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <optional>

#include "quillmere/src/core/image_view.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace quillmere {

// A square tile of a photo, cropped to cover, with rounded corners: empty while the photo is
// decoded on a worker, a picture-in-picture mark when it does not decode or may not be read. It
// may carry a "+N more" cover over it. Taps signal tapped.
class PhotoTile final : public TappableWidget {
    Q_OBJECT

public:
    enum class State { loading, shown, failed };

    static constexpr double kRadius = 4;
    static inline const QColor kPlaceholderBackground = QColor(0xEE, 0xEE, 0xEE);
    static inline const QColor kPlaceholderMark = QColor(0x9E, 0x9E, 0x9E);

    explicit PhotoTile(double side, QWidget* parent = nullptr);

    // Starts decoding the view's file; none shows the mark at once and reads nothing.
    void setView(const std::optional<ImageView>& view);
    // The cover over the tile with "+<more>" and "more"; none takes it away.
    void setMoreCover(std::optional<int> more, const QColor& background, const QColor& text);

    double side() const { return side_; }
    State state() const { return state_; }
    const QImage& image() const { return image_; }
    std::optional<int> more() const { return more_; }
    // The file being shown; empty when none.
    const QString& source() const { return source_; }

    QSize sizeHint() const override;

signals:
    // After the decoding ended, shown or failed.
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> decodeInto(QPointer<PhotoTile> self, QString path,
                                                      QSize box, int generation);
    void paintPlaceholder(QPainter& painter, const QRectF& box) const;
    void paintMoreCover(QPainter& painter, const QRectF& box) const;

    double side_;
    State state_ = State::failed;
    QImage image_;
    QString source_;
    int generation_ = 0;
    std::optional<int> more_;
    QColor coverBackground_;
    QColor coverText_;
};

}  // namespace quillmere
