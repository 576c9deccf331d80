#pragma once

#include <QWidget>

class QLabel;

namespace quillmere {

class TappableWidget;
class ViewContext;
struct EngineTheme;

// What the photo question's input box holds: the "Upload" button, a 12-pixel gap and the count
// of photos added.
class PhotoUploadBox final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kUploadText = QStringLiteral("Upload");
    static constexpr int kGap = 12;
    static inline const QColor kReadOnlyCount = QColor(0xCE, 0xD0, 0xD7);
    static inline const QColor kEmptyCount = QColor(0x89, 0x90, 0xA1);
    static inline const QColor kCount = QColor(0x0A, 0x18, 0x39);

    explicit PhotoUploadBox(QWidget* parent = nullptr);

    void configure(const ViewContext& context, const EngineTheme& theme, int count, bool readOnly);

    // The count as the user reads it: "3 added".
    static QString countText(int count) {
        return QString::number(count) + QStringLiteral(" added");
    }
    static QColor countColor(int count, bool readOnly);

    TappableWidget* uploadButton() const { return upload_; }
    QLabel* countLabel() const { return count_; }
    int count() const { return shownCount_; }

signals:
    void uploadTapped();

private:
    TappableWidget* upload_;
    QLabel* uploadText_;
    QLabel* count_;
    int shownCount_ = 0;
};

}  // namespace quillmere
