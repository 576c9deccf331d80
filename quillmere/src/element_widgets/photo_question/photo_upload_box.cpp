/*
 * Pairs a bordered upload button with a label counting the photos. The constructor sets up the
 * structure and relays the button's tap as uploadTapped; configure fills in colours, fonts and the
 * count. The count label has no text until the first configure, which has to be called again
 * whenever the count, the theme or the read-only state changes.
 */
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"

#include <QHBoxLayout>
#include <QLabel>

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

PhotoUploadBox::PhotoUploadBox(QWidget* parent)
    : QWidget(parent),
      upload_(new TappableWidget(this)),
      uploadText_(new QLabel(kUploadText, upload_)),
      count_(new QLabel(this)) {
    // The style sheet in configure selects the button by this name, so the two must change
    // together.
    upload_->setObjectName(QStringLiteral("photoUploadButton"));
    uploadText_->setTextFormat(Qt::PlainText);
    // Lets clicks on the text reach the button beneath instead of ending at the label.
    uploadText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inner = new QHBoxLayout(upload_);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->addWidget(uploadText_);
    count_->setTextFormat(Qt::RichText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(kGap);
    row->addWidget(upload_);
    row->addWidget(count_, 1);
    connect(upload_, &TappableWidget::tapped, this, &PhotoUploadBox::uploadTapped);
}

// Read-only is tested first, so it decides the colour even at a count of 0.
QColor PhotoUploadBox::countColor(int count, bool readOnly) {
    if (readOnly) {
        return kReadOnlyCount;
    }
    return count == 0 ? kEmptyCount : kCount;
}

void PhotoUploadBox::configure(const ViewContext& context, const EngineTheme& theme, int count,
                               bool readOnly) {
    shownCount_ = count;
    const QColor accent = readOnly ? theme.colorScheme.disabled : theme.colorScheme.primary;
    const TextStyle buttonStyle =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldL(),
                                       FormEngineTextTheme::BodySemiBoldL(), accent);
    uploadText_->setFont(buttonStyle.toFont(uploadText_->font()));
    // QColor::name() gives #rrggbb, so any alpha in the accent is dropped.
    uploadText_->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
    // Selecting by name keeps the border off the label inside; a bare declaration would pass down
    // to child widgets.
    upload_->setStyleSheet(
        QStringLiteral("#photoUploadButton { border: 1px solid %1; border-radius: 6px; }")
            .arg(accent.name()));
    // Set on each call, so a box that leaves the read-only state becomes tappable again.
    upload_->setTappable(!readOnly);
    const TextStyle countStyle = TextStyleManager::getTextStyle(
        context, FormEngineTextTheme::BodyRegularL(), FormEngineTextTheme::BodyRegularL());
    count_->setFont(countStyle.toFont(count_->font()));
    // Only digits go into the markup.
    count_->setText(QStringLiteral("<span style=\"color: %1\"><b>%2</b> added</span>")
                        .arg(countColor(count, readOnly).name())
                        .arg(count));
}

}  // namespace quillmere
