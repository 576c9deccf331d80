#pragma once

#include <QVBoxLayout>
#include <array>

namespace quillmere {

// A column that remembers its height for the last few widths until it is invalidated. A scroll
// area asks a long form for its height at two widths (with and without the scroll bar) on every
// layout pass; Qt's own box layout keeps only the last width, so each pass would walk every
// element of the form again although only one of them changed.
class HeightCachingColumnLayout final : public QVBoxLayout {
public:
    explicit HeightCachingColumnLayout(QWidget* parent = nullptr) : QVBoxLayout(parent) {}

    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    void invalidate() override;

private:
    struct Entry {
        bool used = false;
        int width = 0;
        int height = 0;
        int minimumHeight = 0;
    };
    static constexpr std::size_t kEntries = 4;

    const Entry& entryFor(int width) const;

    mutable std::array<Entry, kEntries> entries_{};
    mutable std::size_t next_ = 0;
};

}  // namespace quillmere
