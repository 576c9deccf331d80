/*
 * Builds a column of file rows out of JSON entries and opens a file when its row is tapped. For
 * each entry, build calls buildFileItem, which reads the members as text, splits the name into
 * stem and extension and formats the size. The tap handler keeps its own copy of the path and
 * passes it to handleFileTap, which asks the platform to open the file and turns a failure into an
 * alert. Sizes and gaps are chosen from the context when the rows are built.
 */
#include "files_value_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "core/platform/platform.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/alert_helper.h"
#include "elided_label.h"
#include "figma_colors.h"
#include "info_icons.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

namespace {

// The text form of an entry's member: a text as it is, nothing as empty text.
QString fileEntryText(const Json& file, const char* key) {
    const auto found = file.find(key);
    if (found == file.end() || found->is_null()) {
        return {};
    }
    // A size stored as the number 2048 becomes the text "2048", which fileSizeText parses just
    // like a size that came as text.
    return found->is_string() ? QString::fromStdString(found->get<std::string>())
                              : QString::fromStdString(found->dump());
}

// The icon's gap to the name is the box's right margin, so the row's layout can keep a spacing of
// 0. The box has no parent until the row's layout adopts it.
QWidget* fileIconOf(const QWidget* context) {
    const int size = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 14, 20));
    const int gap = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 4, 8));
    const int above = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 0, 2));
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("fileIcon"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, above, gap, above);
    layout->addWidget(InfoIcons::picture(InfoIcons::kAttachment, size));
    return box;
}

// The left margin sets the size apart from the name, and the top margin lowers the smaller text,
// as the row aligns this label to its top.
QLabel* fileSizeLabelOf(const QWidget* context, const QString& sizeText) {
    auto* label = new QLabel(FilesValueWidget::fileSizeText(sizeText));
    label->setObjectName(QStringLiteral("fileSize"));
    label->setTextFormat(Qt::PlainText);
    const TextStyle style = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodyMediumS(), FigmaTextTheme::BodyMediumM(), context);
    applyTextStyle(label, style.withColor(FigmaColors::kRegularText));
    const int before = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 8, 12));
    const int above = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 2, 4));
    label->setContentsMargins(before, above, 0, 0);
    return label;
}

}  // namespace

// The selector takes the ordinary style first and the tablet portrait one second. The colour is
// applied to whichever was chosen, so both come out in the accent colour.
TextStyle FilesValueWidget::getStyle(const QWidget* context) const {
    const TextStyle tablet = FigmaTextTheme::BodySemiBoldL().copyWith(18, 1.5556).withWeight(600);
    const TextStyle other = FigmaTextTheme::BodySemiBoldL().copyWith(14, 1.4286);
    return DeviceManager::getFontByOrientationAndDeviceType(other, tablet, context)
        .withColor(FigmaColors::kAccent);
}

// "report.final.pdf" splits into "report.final" and ".pdf". The dot stays with the extension, so
// stem and extension joined always give the full name again. A name such as ".env" has its only
// dot at 0 and becomes an empty stem with the extension ".env".
FilesValueWidget::FileNameParts FilesValueWidget::splitFileName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {fileName, QString()};
    }
    return {fileName.left(dot), fileName.mid(dot)};
}

QString FilesValueWidget::fileSizeText(const QString& sizeText) {
    bool isNumber = false;
    const double bytes = sizeText.toDouble(&isNumber);
    if (sizeText.isEmpty() || !isNumber || std::isnan(bytes)) {
        return QStringLiteral("0 KB");
    }
    const double kilobytes = bytes / 1000;
    // The unit is chosen on the unrounded value: "512" gives 0.512 and reads "0.51 KB", while
    // "2500000" gives 2500 and reads "2.50 MB".
    if (kilobytes >= 1000) {
        return QString::number(bytes / 1000000, 'f', 2) + QStringLiteral(" MB");
    }
    return QString::number(kilobytes, 'f', 2) + QStringLiteral(" KB");
}

void FilesValueWidget::handleFileTap(QWidget* view, const QString& path) {
    // The view may be destroyed while the file is being opened; the QPointer then turns null, and
    // no alert is raised on a dead or hidden view.
    const QPointer<QWidget> shown(view);
    const FileOpenResult result = Platform::current().openFileWithApplication(path);
    if (!shown || !shown->isVisible()) {
        return;
    }
    if (result == FileOpenResult::fileNotFound) {
        AlertHelper::showAlert(shown, kNotDownloadedAlert + path);
    } else if (result == FileOpenResult::error) {
        // The system shows nothing when it has no viewer for the file.
        AlertHelper::showAlert(shown, kNoViewerAlert + path);
    }
}

// Builds one row from left to right: icon, stem, extension, size. Stem and extension are separate
// labels in the same style, so that only the stem gives way when space is short.
QWidget* FilesValueWidget::buildFileItem(const QWidget* context, const Json& file) const {
    auto* row = new quillmere::TappableWidget;
    row->setObjectName(QStringLiteral("fileItem"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fileIconOf(context), 0, Qt::AlignTop);
    const FileNameParts name = splitFileName(fileEntryText(file, "FileName"));
    const TextStyle nameStyle = getStyle(context);
    auto* stem = new ElidedLabel(name.stem);
    stem->setObjectName(QStringLiteral("fileStem"));
    applyTextStyle(stem, nameStyle);
    // Maximum lets the stem shrink below its text's width but not grow past it, which keeps the
    // extension right behind a short name.
    stem->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    layout->addWidget(stem, 1);
    auto* extension = new QLabel(name.extension);
    extension->setObjectName(QStringLiteral("fileExtension"));
    extension->setTextFormat(Qt::PlainText);
    applyTextStyle(extension, nameStyle);
    // Fixed holds the extension at its full width while the stem is shortened.
    extension->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(extension);
    layout->addWidget(fileSizeLabelOf(context, fileEntryText(file, "FileSize")), 0, Qt::AlignTop);
    const QString path = fileEntryText(file, "FileURL");
    // The row is also the receiver, so the connection ends with it and the captured pointer can't
    // outlive the row. The path is captured by value, which makes the tap independent of the JSON
    // entry.
    QObject::connect(row, &quillmere::TappableWidget::tapped, row,
                     [row, path] { handleFileTap(row, path); });
    return row;
}

QWidget* FilesValueWidget::build(const QWidget* context) const {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("filesValueWidget"));
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype index = 0; index < files_.size(); ++index) {
        // Gaps go between rows only: three files get two gaps of 8, and an empty list gives an
        // empty column.
        if (index > 0) {
            layout->addSpacing(8);
        }
        // Left alignment keeps a row at its own width instead of stretching it, and its tap area,
        // across the column.
        layout->addWidget(buildFileItem(context, files_[index]), 0, Qt::AlignLeft);
    }
    return column;
}

}  // namespace tarnwell
