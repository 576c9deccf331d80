/*
 * Shows photos as swipeable pages above a thumbnail strip and lets the user draw on, describe or
 * remove the current one. A page change does not move the current index at once: it starts a strip
 * scroll, and the end of that scroll commits the index and the highlight. A tap on the strip takes
 * the same path by way of the pages. Drawing and removing are coroutines that change the photo
 * list and then reload pages and strip together. They hold the screen through a weak pointer, as
 * it may be destroyed while a dialog or the drawing screen is open.
 */
#include "quillmere/src/custom_widgets/media/display_photo_screen.h"

#include <QDebug>
#include <QVBoxLayout>

#include "quillmere/i_form_analytics_service.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/media/draw_on_photo_screen.h"
#include "quillmere/src/custom_widgets/media/media_answer_list.h"
#include "quillmere/src/custom_widgets/media/photo_metadata_editor_screen.h"
#include "quillmere/src/custom_widgets/media/photo_page_view.h"
#include "quillmere/src/custom_widgets/media/photo_strip.h"
#include "quillmere/src/custom_widgets/media/zoomable_photo_view.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

const QString kViewerIcons = QStringLiteral("packages/quillmere/assets/icons/");

// A theme may leave a colour unset; an invalid one is replaced by the fallback.
QColor viewerColorOr(const QColor& colour, Qt::GlobalColor fallback) {
    return colour.isValid() ? colour : QColor(fallback);
}

}  // namespace

// The start index is clamped to the list: with 3 photos 7 becomes 2, and with none it becomes 0.
// The bars are built before the photos are shown.
DisplayPhotoScreen::DisplayPhotoScreen(Fields fields, RegistryField field,
                                       std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      photos_(std::move(fields.photos)),
      field_(std::move(field)),
      theme_(std::move(theme)),
      guard_(std::move(fields.guard)),
      readOnly_(fields.readOnly),
      currentIndex_(std::clamp(fields.index, 0, std::max(0, int(photos_.size()) - 1))),
      column_(new QVBoxLayout(this)),
      pages_(new PhotoPageView(
          [this](int index, QWidget* parent) { return makePage(index, parent); })),
      strip_(new PhotoStrip(viewerColorOr(theme_->colorScheme.shadow, Qt::black),
                            viewerColorOr(theme_->colorScheme.primary, Qt::blue))) {
    setObjectName(QStringLiteral("displayPhotoScreen"));
    setAutoFillBackground(true);
    QPalette shown = palette();
    shown.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(shown);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(pages_, 1);
    column_->addWidget(strip_);
    column_->addSpacing(kStripGap);
    connect(pages_, &PhotoPageView::pageChanged, this, &DisplayPhotoScreen::onPageChanged);
    connect(strip_, &PhotoStrip::entryTapped, this, &DisplayPhotoScreen::tapStripEntry);
    connect(strip_, &PhotoStrip::scrollEnded, this, &DisplayPhotoScreen::onStripScrollEnded);
    rebuildBars();
    showPhotos();
}

DisplayPhotoScreen::~DisplayPhotoScreen() = default;

// Gives null when the page at the index has no widget or one of another type.
ZoomablePhotoView* DisplayPhotoScreen::photoView(int index) const {
    return qobject_cast<ZoomablePhotoView*>(pages_->pageWidget(index));
}

// The page view calls this for the pages it needs. An index outside the list or a path the guard
// refuses still gives a view, only without a path.
QWidget* DisplayPhotoScreen::makePage(int index, QWidget* parent) {
    std::optional<QString> path;
    if (index >= 0 && index < static_cast<int>(photos_.size())) {
        try {
            path = photos_[index].getImageWidget(ImageFit::contain, guard_).source();
        } catch (const UnsafeMediaPathException&) {
            path.reset();
        }
    }
    auto* view =
        new ZoomablePhotoView(path, viewerColorOr(theme_->colorScheme.primary, Qt::blue), parent);
    // Each page reports its own zoom, since an enlarged one has to stop the paging of the whole
    // view.
    connect(view, &ZoomablePhotoView::zoomedChanged, this, &DisplayPhotoScreen::onZoomedChanged);
    return view;
}

// Reloads strip and pages from the list. The caller must have set the current index to fit the
// list first.
void DisplayPhotoScreen::showPhotos() {
    std::vector<std::optional<ImageView>> views;
    views.reserve(photos_.size());
    for (const PhotoItem& photo : photos_) {
        try {
            views.emplace_back(photo.thumbnailWidget(guard_));
        } catch (const UnsafeMediaPathException&) {
            // The empty entry keeps the strip's positions equal to those in the list; skipping it
            // would make later taps open the wrong photo.
            views.emplace_back(std::nullopt);
        }
    }
    strip_->setEntries(views);
    // The pages are rebuilt next, so a zoomed one that had switched paging off must not leave it
    // off.
    zoomed_ = false;
    pages_->setPagingEnabled(true);
    pages_->reset(static_cast<int>(photos_.size()), currentIndex_);
    refreshHighlight();
}

void DisplayPhotoScreen::refreshHighlight() {
    // No entry is highlighted during a jump, so the old one does not stay lit while the strip
    // travels to the target.
    strip_->setHighlighted(jumping_ ? std::nullopt : std::optional<int>(currentIndex_));
}

void DisplayPhotoScreen::onPageChanged(int index) {
    // The current page needs no scroll, for example when the pages report the index they were just
    // reset to.
    if (index == currentIndex_) {
        return;
    }
    // The index is only noted here. Going from 0 to 1 sets this to 1 and leaves the current index
    // at 0 until the strip comes to rest.
    scrollingTo_ = index;
    strip_->animateTo(strip_->offsetFor(index));
}

void DisplayPhotoScreen::onStripScrollEnded() {
    // A negative value means that no page change is waiting, as when the user scrolled the strip
    // by hand; the current photo then stays.
    if (scrollingTo_ < 0) {
        return;
    }
    currentIndex_ = scrollingTo_;
    scrollingTo_ = -1;
    // The jump ends only at the tapped photo. A stop at another index commits that index but
    // leaves the highlight off.
    if (currentIndex_ == targetIndex_) {
        targetIndex_ = -1;
        jumping_ = false;
    }
    refreshHighlight();
}

void DisplayPhotoScreen::onZoomedChanged(bool zoomed) {
    zoomed_ = zoomed;
    // Paging is off while a photo is enlarged, so that dragging it does not turn the page.
    pages_->setPagingEnabled(!zoomed);
}

void DisplayPhotoScreen::tapStripEntry(int index) {
    if (index == currentIndex_ || index < 0 || index >= static_cast<int>(photos_.size())) {
        return;
    }
    // Set before the pages move, because the page change they report may come back while this
    // method still runs.
    jumping_ = true;
    targetIndex_ = index;
    refreshHighlight();
    // This happens while the current index still lags behind the pages, during a strip scroll.
    if (pages_->page() == index) {
        // The pages rest there already; only the strip has to follow.
        onPageChanged(index);
    } else if (std::abs(index - currentIndex_) == 1) {
        pages_->animateToPage(index);
    } else {
        pages_->jumpToPage(index);
    }
}

void DisplayPhotoScreen::rebuildBars() {
    const ElementContext context(this, QSizeF(size()), theme_);
    // Doubling leaves the lowest bit free for tablet portrait, so a device type of value 1 gives 3
    // in that case and 2 otherwise, and no two combinations share a number.
    const int deviceType = static_cast<int>(DisplayDeviceManager::getDeviceType(context)) * 2
                           + (DisplayDeviceManager::isTabletPortrait(context) ? 1 : 0);
    // Resizes that keep the same combination keep the bars; only a change, or the first call,
    // builds new ones.
    if (deviceType == deviceType_ && toolbar_ && bottomBar_) {
        return;
    }
    deviceType_ = deviceType;
    QPointer<DisplayPhotoScreen> self(this);
    back_ = new CustomIconButton(
        kViewerIcons + QStringLiteral("back_arrow.svg"),
        [self] {
            if (self) {
                self->close();
            }
        },
        context);
    // Reset first, so that in read-only mode these stay null and do not point at buttons of an
    // earlier bar.
    draw_ = caption_ = remove_ = nullptr;
    ActionBar::Fields top;
    top.leftItems = std::vector<QWidget*>{back_};
    top.height = kBarHeight;
    ActionBar::Fields bottom;
    bottom.height = kBarHeight;
    if (!readOnly_) {
        draw_ = new CustomIconButton(
            kViewerIcons + QStringLiteral("edit.svg"),
            [self] {
                if (self) {
                    static_cast<void>(self->drawOnPhoto());
                }
            },
            context);
        caption_ = new CustomIconButton(
            kViewerIcons + QStringLiteral("edit_photo_description.svg"),
            [self] {
                if (self) {
                    self->editCaption();
                }
            },
            context);
        remove_ = new CustomIconButton(
            kViewerIcons + QStringLiteral("outline_delete.svg"),
            [self] {
                if (self) {
                    static_cast<void>(self->removePhoto());
                }
            },
            context);
        top.rightItems = std::vector<QWidget*>{draw_};
        bottom.middleItems = std::vector<QWidget*>{caption_};
        bottom.rightItems = std::vector<QWidget*>{remove_};
    }
    auto* toolbar = new ActionBar(std::move(top), context, *theme_);
    auto* bottomBar = new ActionBar(std::move(bottom), context, *theme_);
    // The old bars are hidden now but deleted later, from the event loop, so a button that is
    // still handling an event is not destroyed under it.
    for (QWidget* old : {toolbar_.data(), bottomBar_.data()}) {
        if (old) {
            column_->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    toolbar_ = toolbar;
    bottomBar_ = bottomBar;
    // The toolbar goes in front and the bottom bar after the strip's gap, so a rebuild restores
    // the same order.
    column_->insertWidget(0, toolbar_);
    column_->addWidget(bottomBar_);
}

void DisplayPhotoScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildBars();
}

// A registry that throws counts as having no service, so callers need only test for null.
std::shared_ptr<IFormAnalyticsService> DisplayPhotoScreen::analytics() const {
    try {
        return field_.registry().formAnalyticsService();
    } catch (const std::exception&) {
        return nullptr;
    }
}

QCoro::Task<void> DisplayPhotoScreen::drawOnPhoto() {
    return runDraw(this);
}

// The weak pointer is a parameter held by value in the coroutine, so it can be tested after the
// wait.
QCoro::Task<void> DisplayPhotoScreen::runDraw(QPointer<DisplayPhotoScreen> self) {
    if (!self || self->readOnly_ || self->photos_.empty()) {
        co_return;
    }
    if (const auto service = self->analytics()) {
        service->eventOnAnnotatePhoto();
    }
    const std::optional<PhotoItem> drawn = co_await DrawOnPhotoScreen::open(
        self, self->photos_[self->currentIndex_], self->field_, self->theme_);
    // No result means that the drawing gave no new photo, and the list stays as it was.
    if (!self || !drawn) {
        co_return;
    }
    // The drawn photo joins at the front and the source photo stays, one place further on: with 3
    // photos there are now 4, and the one at 2 moves to 3.
    self->photos_.insert(self->photos_.begin(), *drawn);
    self->currentIndex_ = 0;
    // A jump still under way refers to positions before the insertion, so it is dropped.
    self->targetIndex_ = -1;
    self->jumping_ = false;
    self->showPhotos();
    self->strip_->jumpTo(0);
}

void DisplayPhotoScreen::editCaption() {
    if (readOnly_ || photos_.empty()) {
        return;
    }
    if (const auto service = analytics()) {
        service->eventOnEditPhotoDescription();
    }
    PhotoMetadataEditorScreen::open(this, photos_[currentIndex_], field_, theme_);
}

QCoro::Task<void> DisplayPhotoScreen::removePhoto() {
    return runRemove(this);
}

QCoro::Task<void> DisplayPhotoScreen::runRemove(QPointer<DisplayPhotoScreen> self) {
    // The flag keeps a second tap from opening another question while the first is open.
    if (!self || self->readOnly_ || self->removing_ || self->photos_.empty()) {
        co_return;
    }
    if (const auto service = self->analytics()) {
        service->eventOnDeletePhoto();
    }
    self->removing_ = true;
    AlertDialogCard::Fields question;
    question.title = kRemoveTitle;
    question.content = kRemoveText;
    question.actions.push_back(kYes);
    question.actions.push_back(kNo);
    const std::optional<QString> answer =
        co_await AlertDialogCard::showAndWait(self, std::move(question), *self->theme_);
    if (!self) {
        co_return;
    }
    self->removing_ = false;
    // A dialog closed without an answer differs from yes as well, so only an explicit yes removes
    // the photo.
    if (answer != kYes) {
        emit self->removeFinished(false);
        co_return;
    }
    // A copy, so the path and the files to delete do not depend on the list entry.
    const PhotoItem removed = self->photos_[self->currentIndex_];
    // The answer lets go of the path before the files are deleted, so it does not name a missing
    // file in between.
    self->removeFromValue(removed.path());
    // The last position before the removal; 0 means that this was the only photo, and the screen
    // then closes.
    const int last = static_cast<int>(self->photos_.size()) - 1;
    try {
        removed.deletePhotoAndThumbnail(self->guard_);
    } catch (const UnsafeMediaPathException& error) {
        // Only its map goes: a file outside the job's folder is not ours to delete.
        qWarning() << error.what();
    }
    if (last < 1) {
        emit self->removeFinished(true);
        self->close();
        co_return;
    }
    self->photos_.erase(self->photos_.begin() + self->currentIndex_);
    // Of 3 photos, removing the one at 2 moves the index to 1. Removing the one at 1 keeps the
    // index, which now shows the former third photo.
    if (self->currentIndex_ == last) {
        --self->currentIndex_;
    }
    self->targetIndex_ = -1;
    self->jumping_ = false;
    self->showPhotos();
    emit self->removeFinished(true);
}

void DisplayPhotoScreen::removeFromValue(const QString& path) {
    MediaAnswerList::removePath(field_.registry(), field_.fieldId(), path);
}

void DisplayPhotoScreen::close() {
    // Outside a page host there is nothing to pop, and the call does nothing.
    if (PageHost* host = PageHost::of(this)) {
        host->pop(this);
    }
}

}  // namespace quillmere
