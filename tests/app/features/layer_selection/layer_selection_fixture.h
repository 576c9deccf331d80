/*
 * Gives the layer tests a known starting point in a real database and the means to fill and read
 * it. The helpers write rows with their own SQL, not through the data access being tested, so a
 * fault there cannot hide in the set-up. Stored rows and loaded models become one text line each,
 * which lets a test compare whole tables as string lists. The registration is kept in the shared
 * preferences, outside the tables, and is therefore set and dropped separately. A derived fixture
 * with its own SetUp has to call this one first.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "features/layer_selection/data/layer_selection_data_access.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

// The layer tables of a real encrypted file, emptied for each test, with the users 3 and 4 and
// the device registered to ERP instance 7 as user 3.
class LayerSelectionTest : public TableTest {
protected:
    static constexpr std::int64_t kErp = 7;
    // A second instance in which tests reuse the same layer ids, to show that rows are told apart
    // by instance as well as by id.
    static constexpr std::int64_t kOtherErp = 8;
    static constexpr std::int64_t kUser = 3;
    static constexpr std::int64_t kOtherUser = 4;

    void SetUp() override {
        for (const char* table : {"map_layer_schema", "user_layer_selection_schema", "user_schema",
                                  "location_type_schema"}) {
            empty(QString::fromLatin1(table));
        }
        // Comes after the emptying, so the users 3 and 4 of an earlier test are gone before they
        // are inserted again.
        insertUsers(db(), {kUser, kOtherUser});
        registerAs(kErp, kUser);
    }
    void TearDown() override { registration_.reset(); }

    void registerAs(std::int64_t erpInstanceId, std::int64_t userId) {
        // The old registration is destroyed before the new one is built. With the assignment
        // alone, the old destructor would run last, after the new ids were stored.
        registration_.reset();
        registration_ = std::make_unique<StoredRegistration>(erpInstanceId, userId);
    }
    // The device without a registration context, or with only one of its two ids.
    void forgetRegistration(bool keepErpInstance = false, bool keepUser = false) {
        // Removes the stored ids directly and leaves registration_ in place; a test that needs the
        // full context again calls registerAs.
        if (!keepErpInstance) {
            SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
        }
        if (!keepUser) {
            SharedPreferences::instance().remove(RegistrationLocalStorage::kUserId);
        }
    }

    // The defaults make an editable layer at zoom 1 without a location type. The type id is
    // written as given, so a test can name a type that is stored only in another instance or
    // nowhere.
    static void addLayer(std::int64_t erp, std::int64_t id, const QString& name,
                         std::optional<std::int64_t> locationType = std::nullopt,
                         bool editable = true, double zoom = 1.0) {
        finish(
            db().execute(QStringLiteral("INSERT INTO map_layer_schema (erp_instance_id, id, name, "
                                        "location_type_source_id, is_editable, visible_zoom_level) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         {SqlValue(erp), SqlValue(id), SqlValue(name),
                          locationType ? SqlValue(*locationType) : SqlValue(),
                          SqlValue(std::int64_t{editable ? 1 : 0}), SqlValue(zoom)}));
    }
    // Returns the new row's id, which the database assigns, so tests keep the result instead of
    // assuming a number. Calling it twice for one user and layer stores two rows.
    static std::int64_t addSelection(std::int64_t erp, std::int64_t user, std::int64_t layer,
                                     bool selected = true) {
        return finish(db().insert(
            QStringLiteral("INSERT INTO user_layer_selection_schema (erp_instance_id, user_id, "
                           "layer_id, is_selected) VALUES (?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(user), SqlValue(layer),
             SqlValue(std::int64_t{selected ? 1 : 0})}));
    }
    static void addLocationType(std::int64_t erp, std::int64_t id, const QString& geometry,
                                bool active = true) {
        // The name is derived from the id, so type 5 is called "type 5"; tests tell types apart by
        // id and geometry.
        finish(db().execute(
            QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, geometry_type, "
                           "is_active, name) VALUES (?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(geometry),
             SqlValue(std::int64_t{active ? 1 : 0}), SqlValue(QStringLiteral("type %1").arg(id))}));
    }

    // "name #layer sel<row> on|off [geometry type<id>] [locked]" for each model, in order.
    static QStringList shown(const LayerSelections& layers) {
        QStringList lines;
        for (const auto& layer : layers) {
            QString line =
                QStringLiteral("%1 #%2 sel%3 %4")
                    .arg(layer->layerName())
                    .arg(layer->layerId())
                    .arg(layer->id() ? QString::number(*layer->id()) : QStringLiteral("-"))
                    .arg(layer->isSelected() ? QStringLiteral("on") : QStringLiteral("off"));
            // Either value alone is enough to print both, with - for a missing geometry and -1 for
            // a missing id, so a half-filled model stands out. Point with id 5 gives " Point
            // type5".
            if (layer->geometryType() || layer->locationTypeId()) {
                line += QStringLiteral(" %1 type%2")
                            .arg(layer->geometryType().value_or(QStringLiteral("-")))
                            .arg(layer->locationTypeId() ? *layer->locationTypeId() : -1);
            }
            if (!layer->isEditable()) {
                line += QStringLiteral(" locked");
            }
            lines << line;
        }
        return lines;
    }

    // The stored rows, "erp/id name type<source>|- editable zoom" and "erp/user layer on|off".
    static QStringList layerRows() {
        QStringList rows;
        // Sorted by instance and id, so the expected lists do not depend on the order of
        // insertion.
        for (const SqlRow& row : select(
                 QStringLiteral("SELECT * FROM map_layer_schema ORDER BY erp_instance_id, id"))) {
            const DB_MapLayer layer = DB_MapLayer::read(row);
            // The zoom prints in its shortest form: 1.0 appears as 1 and 14.5 as 14.5, as in "7/2
            // Property - editable 14.5".
            rows << QStringLiteral("%1/%2 %3 %4 %5 %6")
                        .arg(layer.erpInstanceId)
                        .arg(layer.id)
                        .arg(layer.name,
                             layer.locationTypeSourceId
                                 ? QStringLiteral("type%1").arg(*layer.locationTypeSourceId)
                                 : QStringLiteral("-"),
                             layer.isEditable ? QStringLiteral("editable")
                                              : QStringLiteral("locked"))
                        .arg(layer.visibleZoomLevel);
        }
        return rows;
    }
    static QStringList selectionRows() {
        QStringList rows;
        // The row id comes last in the sorting, which settles the order of two choices of one user
        // for the same layer.
        for (const SqlRow& row : select(QStringLiteral(
                 "SELECT * FROM user_layer_selection_schema ORDER BY erp_instance_id, user_id, "
                 "layer_id, id"))) {
            const DB_UserLayerSelection selection = DB_UserLayerSelection::read(row);
            // The row id is left out of the text, so expected lists need no number assigned by the
            // database.
            rows << QStringLiteral("%1/%2 %3 %4")
                        .arg(selection.erpInstanceId)
                        .arg(selection.userId)
                        .arg(selection.layerId)
                        .arg(selection.isSelected ? QStringLiteral("on") : QStringLiteral("off"));
        }
        return rows;
    }

    // Built with the fixture object, before SetUp empties the tables and stores the registration.
    LayerSelectionDataAccess access_{sharedDb()};
    std::unique_ptr<StoredRegistration> registration_;
};

}  // namespace tarnwell::testing
