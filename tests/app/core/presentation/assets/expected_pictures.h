/*
 * Holds the table of asset keys that the picture tests work from, each key with the proportions
 * its picture must have. One test walks the table and checks the file behind each entry; another
 * looks up here the proportions for keys it found in the sources, and takes 1 : 1 for a key it
 * does not find. The sheet of all pictures joins these keys with the scanned ones. The table is
 * not derived from the scan, which is what lets it notice a key that has vanished from the code.
 * Being inline, it can be included in several test sources without clashing.
 */
#pragma once

#include <QString>

namespace tarnwell::testing {

// A picture the screens name by its asset key, with the proportions it is drawn for.
struct ExpectedPicture {
    // Points at a string literal, so it stays valid for the whole run and nobody frees it. Readers
    // convert it as Latin-1. A key that starts with "packages/" is looked up in the compiled
    // resources, any other in the asset folder, so the prefix is part of the key and must be kept.
    const char* key;
    // A ratio, not a size in pixels: 2 and 1 accept a drawing of 48 by 24 as well as one of 200 by
    // 100. The defaults let an entry give its key alone and mean a square picture, as the entries
    // below do.
    int width = 1;
    // Comes last in the braces, so an entry that is not square is written as key, width, height.
    // Both numbers must be positive: the check multiplies them crosswise with the measured size
    // and allows a deviation of one percent, and a zero would match no picture that has an area.
    int height = 1;
};

// Every picture the screens and the forms engine name by key, kept by hand: the code may lose
// a key, and this list still asks for its picture.
inline const ExpectedPicture kExpectedPictures[] = {
    {"assets/icons/attach_icon.svg"},
    {"assets/icons/back_arrow_icon.svg"},
    {"assets/icons/checkbox_round_checked.svg"},
    {"assets/icons/checkbox_round_checked_disabled.svg"},
    {"assets/icons/checkbox_round_unchecked.svg"},
    {"assets/icons/data_sync/data_sync_failure_icon.svg"},
    {"assets/icons/data_sync/sync_data_done_icon.svg"},
    {"assets/icons/delete.svg"},
    {"assets/icons/dropdown_enabled_icon.svg"},
    {"assets/icons/edit_pencil_icon.svg"},
    {"assets/icons/edit_pencil_icon_white.svg"},
    {"assets/icons/field/add_location_icon.svg"},
    {"assets/icons/form/form_add_new_part_icon.svg"},
    {"assets/icons/form/form_delete_part_icon.svg"},
    {"assets/icons/health_and_safety_icon.svg"},
    {"assets/icons/health_and_safety_map_icon.svg"},
    {"assets/icons/historical_location_dates.svg"},
    {"assets/icons/job/inactive_capture_icon.svg"},
    {"assets/icons/job/inactive_navigation_icon.svg"},
    {"assets/icons/job/job_capture_icon.svg"},
    {"assets/icons/job/job_list_icon.svg"},
    {"assets/icons/job/job_location_icon.svg"},
    {"assets/icons/job/job_pending_sync_status_icon.svg"},
    {"assets/icons/job_map_icon.svg"},
    {"assets/icons/layers.svg"},
    {"assets/icons/location_off.svg"},
    {"assets/icons/location_on.svg"},
    {"assets/icons/map/add_adhoc_job_icon.svg"},
    {"assets/icons/map/pin_marker.svg"},
    {"assets/icons/map/pin_option_disabled.svg"},
    {"assets/icons/menu_bar/active_menu_bar_account_icon.svg"},
    {"assets/icons/menu_bar/active_menu_bar_data_management_icon.svg"},
    {"assets/icons/menu_bar/active_menu_bar_job_list_icon.svg"},
    {"assets/icons/menu_bar/active_menu_bar_map_icon.svg"},
    {"assets/icons/menu_bar/inactive_menu_bar_account_icon.svg"},
    {"assets/icons/menu_bar/inactive_menu_bar_data_management_icon.svg"},
    {"assets/icons/menu_bar/inactive_menu_bar_job_list_icon.svg"},
    {"assets/icons/menu_bar/inactive_menu_bar_map_icon.svg"},
    {"assets/icons/person_avatar.svg"},
    {"assets/icons/selected_health_and_safety_map_icon.svg"},
    {"assets/icons/selected_map_job_icon.svg"},
    {"assets/icons/user_account_menu_list.svg"},
    // Basemap tiles are 72 by 72, video thumbnails size by size; the background covers both a
    // landscape and a portrait area, so it is drawn square and cropped.
    {"assets/images/basemap/basemap_satellite.png"},
    {"assets/images/basemap/basemap_street.png"},
    {"assets/images/login/tablet/login_tablet_background.png"},
    {"assets/images/placeholder.png"},
    {"assets/images/video_thumbnail_placeholder.png"},
    {"packages/quillmere/assets/icons/add_location_icon.svg"},
    {"packages/quillmere/assets/icons/back_arrow.svg"},
    {"packages/quillmere/assets/icons/camera.svg"},
    {"packages/quillmere/assets/icons/clear_area.svg"},
    {"packages/quillmere/assets/icons/clear_area_disabled.svg"},
    {"packages/quillmere/assets/icons/close.svg"},
    {"packages/quillmere/assets/icons/delete.svg"},
    {"packages/quillmere/assets/icons/delete_disabled.svg"},
    {"packages/quillmere/assets/icons/edit.svg"},
    {"packages/quillmere/assets/icons/edit_photo_description.svg"},
    {"packages/quillmere/assets/icons/foot_print_running.svg"},
    {"packages/quillmere/assets/icons/inactive_add_location_icon.svg"},
    {"packages/quillmere/assets/icons/outline_delete.svg"},
    {"packages/quillmere/assets/icons/pen_size_1.svg"},
    {"packages/quillmere/assets/icons/pen_size_5.svg"},
    {"packages/quillmere/assets/icons/pin.svg"},
    {"packages/quillmere/assets/icons/pin_frame.svg"},
    {"packages/quillmere/assets/icons/pin_marker.svg"},
    {"packages/quillmere/assets/icons/pin_selected.svg"},
    {"packages/quillmere/assets/icons/polygon.svg"},
    {"packages/quillmere/assets/icons/polygon_selected.svg"},
    {"packages/quillmere/assets/icons/polyline.svg"},
    {"packages/quillmere/assets/icons/polyline_selected.svg"},
    {"packages/quillmere/assets/icons/redo.svg"},
    {"packages/quillmere/assets/icons/redo_disabled.svg"},
    {"packages/quillmere/assets/icons/undo.svg"},
    {"packages/quillmere/assets/icons/undo_disabled.svg"},
    {"packages/quillmere/assets/icons/video_capture.svg"},
};

}  // namespace tarnwell::testing
