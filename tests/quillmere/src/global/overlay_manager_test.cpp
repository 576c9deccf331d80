/*
 * Exercises the one overlay panel that a process-wide manager keeps, through showing, hiding,
 * adding again and deleting. A recording layer takes the place of a screen, and the host context
 * hands it to the manager, so each test can see which entries went in and out. The manager
 * outlives every test, so the fixture deletes the overlay both before and after each one.
 */
#include "quillmere/src/global/overlay_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "quillmere/src/global/i_overlay_host.h"
#include "support/fake_view_context.h"

namespace quillmere {
namespace {

// Records what goes into and out of a screen's overlay layer.
class RecordingOverlayLayer final : public IOverlayLayer {
public:
    void insert(const std::shared_ptr<OverlayEntry>& entry) override {
        inserted.push_back(entry.get());
        shown.push_back(entry);
    }
    void remove(const OverlayEntry& entry) override {
        removed.push_back(&entry);
        // Matches by address, so an entry that was inserted twice loses both of its places here.
        std::erase_if(shown, [&entry](const auto& held) { return held.get() == &entry; });
    }

    // The raw pointers are a history that is only compared, never followed. Ownership lies in the
    // shown list, which holds an entry until it is removed.
    std::vector<const OverlayEntry*> inserted;
    std::vector<const OverlayEntry*> removed;
    std::vector<std::shared_ptr<OverlayEntry>> shown;
};

class OverlayHostContext final : public ViewContext, public IOverlayHost {
public:
    explicit OverlayHostContext(std::shared_ptr<IOverlayLayer> layer) : layer_(std::move(layer)) {}

    QSizeF viewSize() const override { return {800, 1280}; }
    std::shared_ptr<IOverlayLayer> nearestOverlayLayer() const override { return layer_; }

private:
    // May be null, which stands for a host that has no layer to offer.
    std::shared_ptr<IOverlayLayer> layer_;
};

class OverlayManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager_.deleteOverlay(); }
    // Builders made by the fixture capture its address. Deleting the panel here keeps the manager
    // from holding such a builder after the fixture is gone.
    void TearDown() override { manager_.deleteOverlay(); }

    // Returns no view on purpose: the tests care only about how often the builder is called.
    ViewBuilder countingBuilder() {
        return [this](ViewContext&) {
            ++builds_;
            return std::unique_ptr<ElementView>();
        };
    }

    OverlayManager& manager_ = OverlayManager::instance();
    std::shared_ptr<RecordingOverlayLayer> layer_ = std::make_shared<RecordingOverlayLayer>();
    // Built from the layer above, so it must stay declared after it.
    OverlayHostContext context_{layer_};
    int builds_ = 0;
};

TEST_F(OverlayManagerTest, ShowsOnePanelAndReturnsItWhileItIsShown) {
    const OverlayItem first = manager_.showOverlay(7, context_, countingBuilder());
    EXPECT_EQ(first.key(), QStringLiteral("LocationTracker"));
    EXPECT_EQ(first.jobId(), 7);
    EXPECT_TRUE(first.isShown());
    ASSERT_EQ(layer_->inserted.size(), 1U);
    EXPECT_EQ(layer_->inserted.front(), first.entry().get());
    testing::FakeViewContext buildContext;
    // Calling the builder by hand shows that the entry carries the one passed in. The count of 1
    // also shows that showing the panel did not call it.
    first.entry()->builder()(buildContext);
    EXPECT_EQ(builds_, 1);

    // Job 9 is ignored while job 7's panel is up: the caller gets the existing item back and
    // nothing new is inserted.
    const OverlayItem second = manager_.showOverlay(9, context_, countingBuilder());
    EXPECT_EQ(second.jobId(), 7);
    EXPECT_EQ(second.entry(), first.entry());
    EXPECT_EQ(layer_->inserted.size(), 1U);
    ASSERT_TRUE(manager_.getOverlay().has_value());
    EXPECT_EQ(manager_.getOverlay()->entry(), first.entry());
}

TEST_F(OverlayManagerTest, AHiddenPanelIsReplacedByShowOrShownAgainByAdd) {
    const OverlayItem first = manager_.showOverlay(7, context_, countingBuilder());
    // Hiding takes the entry out of the layer, but the manager keeps the item, so it can still be
    // fetched and shown again.
    const std::optional<OverlayItem> hidden = manager_.removeOverlay();
    ASSERT_TRUE(hidden.has_value());
    EXPECT_FALSE(hidden->isShown());
    EXPECT_EQ(hidden->entry(), first.entry());
    EXPECT_EQ(layer_->removed, std::vector<const OverlayEntry*>{first.entry().get()});
    EXPECT_FALSE(first.entry()->isInserted());
    EXPECT_FALSE(manager_.getOverlay()->isShown());

    manager_.addOverlay(context_, *hidden);
    EXPECT_TRUE(manager_.getOverlay()->isShown());
    EXPECT_EQ(layer_->inserted.size(), 2U);
    EXPECT_TRUE(first.entry()->isInserted());

    manager_.removeOverlay();
    // After hiding, show makes a new entry for job 11 and does not revive the one for job 7. Code
    // that wants the old panel back has to use add.
    const OverlayItem replaced = manager_.showOverlay(11, context_, countingBuilder());
    EXPECT_EQ(replaced.jobId(), 11);
    EXPECT_TRUE(replaced.isShown());
    EXPECT_NE(replaced.entry(), first.entry());
    EXPECT_EQ(layer_->inserted.back(), replaced.entry().get());
    EXPECT_EQ(layer_->shown.size(), 1U);
}

TEST_F(OverlayManagerTest, DeleteTakesThePanelOutAndForgetsIt) {
    const OverlayItem item = manager_.showOverlay(7, context_, countingBuilder());
    manager_.deleteOverlay();
    EXPECT_FALSE(manager_.getOverlay().has_value());
    EXPECT_TRUE(layer_->shown.empty());
    // This is what sets delete apart from remove: the entry is disposed of and its builder
    // dropped, so it cannot be used again.
    EXPECT_TRUE(item.entry()->isDisposed());
    EXPECT_FALSE(item.entry()->builder());

    // A released entry is not shown again, even when code still holds the old item.
    manager_.addOverlay(context_, item);
    EXPECT_TRUE(layer_->shown.empty());
}

TEST_F(OverlayManagerTest, RemoveAndDeleteWithoutAPanelDoNothing) {
    EXPECT_FALSE(manager_.removeOverlay().has_value());
    manager_.deleteOverlay();
    EXPECT_FALSE(manager_.getOverlay().has_value());
    EXPECT_TRUE(layer_->removed.empty());
}

TEST_F(OverlayManagerTest, AContextWithoutAnOverlayLayerStillKeepsTheItem) {
    const testing::FakeViewContext plain;
    const OverlayItem item = manager_.showOverlay(3, plain, countingBuilder());
    // The item's shown state belongs to the manager and the entry's inserted state to a layer, so
    // without a layer the two differ.
    EXPECT_TRUE(item.isShown());
    EXPECT_FALSE(item.entry()->isInserted());
    const OverlayHostContext noLayer(nullptr);
    manager_.removeOverlay();
    manager_.addOverlay(noLayer, item);
    EXPECT_TRUE(manager_.getOverlay()->isShown());

    // Later shown over a screen that has a layer.
    manager_.addOverlay(context_, item);
    // A single insert in the whole history shows that an item already counted as shown is still
    // put into a layer once one is there.
    EXPECT_EQ(layer_->inserted, std::vector<const OverlayEntry*>{item.entry().get()});
}

TEST_F(OverlayManagerTest, AScreenThatGoesAwayLeavesTheEntryNotInserted) {
    auto screenLayer = std::make_shared<RecordingOverlayLayer>();
    const OverlayItem item =
        manager_.showOverlay(5, OverlayHostContext(screenLayer), countingBuilder());
    // Emptying the list and dropping the last reference makes the layer vanish without any call to
    // remove. The entry must notice this by itself, and the delete below must cope with a layer
    // that no longer exists.
    screenLayer->shown.clear();
    screenLayer.reset();
    EXPECT_FALSE(item.entry()->isInserted());
    manager_.deleteOverlay();
    EXPECT_FALSE(manager_.getOverlay().has_value());
}

}  // namespace
}  // namespace quillmere
