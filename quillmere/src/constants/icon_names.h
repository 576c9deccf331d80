/*
 * Holds each icon's name as a string constant, so callers write an identifier that the compiler
 * checks instead of loose text. The constants are inline members, so many source files can include
 * the header and still share one object per name. all() gathers them into a list for code that
 * needs to walk them, leaving out dateAndTime. A new shared icon therefore needs two entries, a
 * constant and a place in that list, as nothing ties the two together.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace quillmere {

// The engine's icons: one SVG file per name under the asset folder.
struct IconNames {
    // Ends in a slash, so a name and the extension can follow directly: camera gives
    // packages/quillmere/assets/icons/camera.svg.
    static inline const QString assetFolder = QStringLiteral("packages/quillmere/assets/icons/");

    // The text, not the identifier, must match the file; the counterpart inactiveSignature stands
    // further down because the names are sorted.
    static inline const QString activeSignature = QStringLiteral("active_signature");
    // The _icon ending is part of the name here, unlike for camera, and cannot be dropped.
    static inline const QString addLocationIcon = QStringLiteral("add_location_icon");
    static inline const QString backArrow = QStringLiteral("back_arrow");
    static inline const QString camera = QStringLiteral("camera");
    static inline const QString cameraFlip = QStringLiteral("camera_flip");
    // Checkbox names put the state before the size, giving four combinations; the radio buttons
    // follow the same scheme.
    static inline const QString checkboxCheckedLarge = QStringLiteral("checkbox_checked_large");
    static inline const QString checkboxCheckedSmall = QStringLiteral("checkbox_checked_small");
    static inline const QString checkboxUncheckedLarge = QStringLiteral("checkbox_unchecked_large");
    static inline const QString checkboxUncheckedSmall = QStringLiteral("checkbox_unchecked_small");
    static inline const QString clearArea = QStringLiteral("clear_area");
    // The disabled form adds _disabled to the plain name, as with delete, redo and undo.
    static inline const QString clearAreaDisabled = QStringLiteral("clear_area_disabled");
    static inline const QString close = QStringLiteral("close");
    // Named deleteIcon because delete is a C++ keyword; the text stays plain delete.
    static inline const QString deleteIcon = QStringLiteral("delete");
    static inline const QString deleteDisabled = QStringLiteral("delete_disabled");
    // The state sits inside the name and there is no plain dropdown icon, so this one cannot be
    // built by adding an ending.
    static inline const QString dropdownDisabledIcon = QStringLiteral("dropdown_disabled_icon");
    static inline const QString dropdownEnabledIcon = QStringLiteral("dropdown_enabled_icon");
    static inline const QString edit = QStringLiteral("edit");
    static inline const QString editPhotoDescription = QStringLiteral("edit_photo_description");
    static inline const QString expandLess = QStringLiteral("expand_less");
    static inline const QString expandMore = QStringLiteral("expand_more");
    static inline const QString flashOff = QStringLiteral("flash_off");
    static inline const QString flashOn = QStringLiteral("flash_on");
    static inline const QString footPrintActive = QStringLiteral("foot_print_active");
    static inline const QString footPrintRunning = QStringLiteral("foot_print_running");
    // Here the state is a prefix, inactive_, so the _disabled rule does not lead to it.
    static inline const QString inactiveAddLocationIcon =
        QStringLiteral("inactive_add_location_icon");
    static inline const QString inactiveSignature = QStringLiteral("inactive_signature");
    static inline const QString outlineAdd = QStringLiteral("outline_add");
    static inline const QString outlineDelete = QStringLiteral("outline_delete");
    // Pen sizes count from 1 to 5, so an index from zero needs one added: index 0 is pen_size_1.
    static inline const QString penSize1 = QStringLiteral("pen_size_1");
    static inline const QString penSize2 = QStringLiteral("pen_size_2");
    static inline const QString penSize3 = QStringLiteral("pen_size_3");
    static inline const QString penSize4 = QStringLiteral("pen_size_4");
    static inline const QString penSize5 = QStringLiteral("pen_size_5");
    static inline const QString pin = QStringLiteral("pin");
    static inline const QString pinFrame = QStringLiteral("pin_frame");
    static inline const QString pinMarker = QStringLiteral("pin_marker");
    // The selected form adds _selected to the plain name, as for polygon and polyline.
    static inline const QString pinSelected = QStringLiteral("pin_selected");
    static inline const QString polygon = QStringLiteral("polygon");
    static inline const QString polygonSelected = QStringLiteral("polygon_selected");
    static inline const QString polyline = QStringLiteral("polyline");
    static inline const QString polylineSelected = QStringLiteral("polyline_selected");
    static inline const QString radioButtonCheckedLarge =
        QStringLiteral("radio_button_checked_large");
    static inline const QString radioButtonCheckedSmall =
        QStringLiteral("radio_button_checked_small");
    static inline const QString radioButtonUncheckedLarge =
        QStringLiteral("radio_button_unchecked_large");
    static inline const QString radioButtonUncheckedSmall =
        QStringLiteral("radio_button_unchecked_small");
    static inline const QString redo = QStringLiteral("redo");
    static inline const QString redoDisabled = QStringLiteral("redo_disabled");
    static inline const QString undo = QStringLiteral("undo");
    static inline const QString undoDisabled = QStringLiteral("undo_disabled");
    static inline const QString videoCapture = QStringLiteral("video_capture");

    // The date-and-time symbol of the picker box, drawn here in place of a symbol font the
    // system does not ship; not one of the shared icons below.
    static inline const QString dateAndTime = QStringLiteral("date_and_time");

    // Every icon, in name order.
    static const QStringList& all() {
        // Built on the first call and kept. The order follows the texts, not the identifiers:
        // delete comes before delete_disabled, though deleteIcon would sort after deleteDisabled.
        static const QStringList names{
            activeSignature,
            addLocationIcon,
            backArrow,
            camera,
            cameraFlip,
            checkboxCheckedLarge,
            checkboxCheckedSmall,
            checkboxUncheckedLarge,
            checkboxUncheckedSmall,
            clearArea,
            clearAreaDisabled,
            close,
            deleteIcon,
            deleteDisabled,
            dropdownDisabledIcon,
            dropdownEnabledIcon,
            edit,
            editPhotoDescription,
            expandLess,
            expandMore,
            flashOff,
            flashOn,
            footPrintActive,
            footPrintRunning,
            inactiveAddLocationIcon,
            inactiveSignature,
            outlineAdd,
            outlineDelete,
            penSize1,
            penSize2,
            penSize3,
            penSize4,
            penSize5,
            pin,
            pinFrame,
            pinMarker,
            pinSelected,
            polygon,
            polygonSelected,
            polyline,
            polylineSelected,
            radioButtonCheckedLarge,
            radioButtonCheckedSmall,
            radioButtonUncheckedLarge,
            radioButtonUncheckedSmall,
            redo,
            redoDisabled,
            undo,
            undoDisabled,
            videoCapture,
        };
        // The list lives until the program's static objects are destroyed, so callers can hold the
        // reference without copying.
        return names;
    }
};

}  // namespace quillmere
