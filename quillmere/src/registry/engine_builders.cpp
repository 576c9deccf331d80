/*
 * Holds one process-wide table from element type key to builder function. It starts with a pending
 * builder for each known key, and bind then puts real builders over these rows. Reading and
 * binding both go through mutableTable, so the starting rows are in place before the first bind
 * and cannot overwrite it later.
 */
#include "quillmere/src/registry/engine_builders.h"

#include "quillmere/src/registry/pending_element_builder.h"

namespace quillmere {

namespace {

// Each kind's row gets its own builder when its element widgets are built.
BuildersTable makeTable() {
    static const char* const kTypeKeys[] = {"dynamic_form",
                                            "form_element",
                                            "field_element",
                                            "question",
                                            "hidden",
                                            "input_question",
                                            "text_question",
                                            "datetime_question",
                                            "time_question",
                                            "number_question",
                                            "slider",
                                            "counter",
                                            "boolean",
                                            "option_question",
                                            "container_element",
                                            "layout_group",
                                            "label_element",
                                            "accordion",
                                            "repeater",
                                            "repeater_layout_group",
                                            "accordion_child",
                                            "section",
                                            "photo_question",
                                            "video_question",
                                            "signature_question",
                                            "map_question",
                                            "location_question",
                                            "local_lookup",
                                            "reference_text",
                                            "display_element"};
    BuildersTable table;
    // The key is both the row's name and the argument of forType, so each row's function is made
    // for its own type.
    for (const char* typeKey : kTypeKeys) {
        const QString key = QString::fromLatin1(typeKey);
        table.insert(key, PendingElementBuilder::forType(key));
    }
    return table;
}

}  // namespace

// The reference shows later binds, whereas a copy taken from it keeps the rows it had at that
// moment.
const BuildersTable& EngineBuilders::table() {
    return mutableTable();
}

// Inserting under a present key replaces its function; a key outside the starting list simply adds
// a row.
void EngineBuilders::bind(const QString& typeKey, BuilderFunction builder) {
    mutableTable().insert(typeKey, std::move(builder));
}

BuildersTable& EngineBuilders::mutableTable() {
    // Built on first use, so a bind that runs during static initialisation elsewhere still finds a
    // filled table.
    static BuildersTable table = makeTable();
    return table;
}

}  // namespace quillmere
