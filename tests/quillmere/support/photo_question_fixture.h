#pragma once

#include <QFileDialog>
#include <QLineEdit>

#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/file_dialog_picker.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_widget.h"
#include "support/close_all_pages.h"
#include "support/media_screen_fixture.h"
#include "support/test_media.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace quillmere::testing {

// A photo question's form window over job 100's media folders, with photo files written there
// and the engine's own Qt file dialog as the file picker (no host registers another here).
class PhotoQuestionFixture : public MediaScreenFixture {
protected:
    void SetUp() override {
        FormsEngine::create(FormsEngineSettings{});
        MediaScreenFixture::SetUp();
    }
    void TearDown() override { closeAllPages(window.get()); }

    static QString photoQuestion(const QString& id, const QString& args = QStringLiteral("{}")) {
        return QStringLiteral(R"({"type": "photo_question", "id": "%1", "args": %2})")
            .arg(id, args);
    }
    PhotoQuestionWidget* question(const QString& id, const QString& args = QStringLiteral("{}"),
                                  std::optional<ElementContext> where = {}) {
        auto* built = qobject_cast<PhotoQuestionWidget*>(build(photoQuestion(id, args), where));
        settleWithGuard(built);
        return built;
    }
    // Until the question knows its media folder and has laid itself out.
    void settleWithGuard(PhotoQuestionWidget* shown) {
        if (shown) {
            static_cast<void>(QTest::qWaitFor([shown] { return shown->guard().has_value(); },
                                              tarnwell::testing::remainingTestWaitMs()));
        }
        settle();
    }

    // A JPEG in the job's photo folder, created minutes after 10:00, and its answer map.
    ValueMap photoAt(const QString& name, int minute, int width = 64, int height = 48) {
        const QString path = mediaPath(QStringLiteral("photos/") + name);
        writeJpeg(path, width, height);
        return PhotoItem(path, DateTime::local(2024, 1, 5, 10, minute)).toJson();
    }
    // n photos, the i-th created at minute i.
    ValueList photos(int count) {
        ValueList list;
        for (int index = 0; index < count; ++index) {
            list.emplace_back(photoAt(QStringLiteral("photo%1.jpg").arg(index), index));
        }
        return list;
    }
    std::vector<PhotoItem> photoItems(int count) {
        return PhotoQuestionWidget::sortedPhotos(Value(photos(count)));
    }
    ValueList storedList(const QString& key) const {
        const Value value = registry->getValue(key);
        return value.asList() ? *value.asList() : ValueList();
    }
    static QString pathOf(const Value& entry) {
        const ValueMap* map = entry.asMap();
        const Value* path = map ? map->find(QStringLiteral("path")) : nullptr;
        return path && path->asText() ? *path->asText() : QString();
    }

    // Types the files into the open dialog's name field and accepts it.
    static bool chooseInDialog(const QStringList& files) {
        if (!QTest::qWaitFor([] { return FileDialogPicker::openDialog() != nullptr; },
                             tarnwell::testing::remainingTestWaitMs())) {
            return false;
        }
        QFileDialog* dialog = FileDialogPicker::openDialog();
        if (!tarnwell::testing::waitUntil([dialog] { return dialog->isVisible(); },
                                          "the file dialog shown")) {
            return false;
        }
        if (files.isEmpty()) {
            dialog->reject();
            deliverEvents();
            return true;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            return false;
        }
        QStringList quoted;
        for (const QString& file : files) {
            quoted << QLatin1Char('"') + file + QLatin1Char('"');
        }
        name->clear();
        QTest::keyClicks(name, quoted.join(QLatin1Char(' ')));
        QTest::keyClick(name, Qt::Key_Return);
        deliverEvents();
        return true;
    }
};

}  // namespace quillmere::testing
