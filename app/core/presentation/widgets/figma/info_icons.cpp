/*
 * Makes the info panels' pictures from two sources, the application's own assets by key and the
 * engine's icon set by name, both ending as SVG files.
 */
#include "info_icons.h"

#include "core/presentation/assets/app_assets.h"
#include "figma_colors.h"
#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/global/svg_icon.h"
#include "svg_picture.h"

namespace tarnwell {

namespace {

QString engineIcon(const QString& name) {
    return quillmere::SvgIcon(name, 0).resourcePath();
}

}  // namespace

QWidget* InfoIcons::picture(const QString& assetKey, int size) {
    return new SvgPicture(AppAssets::path(assetKey), size);
}

QWidget* InfoIcons::edit(int size) {
    // Unlike picture(), this passes a colour, so the symbol is drawn in the accent.
    return new SvgPicture(engineIcon(quillmere::IconNames::edit), size, FigmaColors::kAccent);
}

QString InfoIcons::expandArrowFile(bool expanded) {
    return engineIcon(expanded ? quillmere::IconNames::expandLess
                               : quillmere::IconNames::expandMore);
}

}  // namespace tarnwell
