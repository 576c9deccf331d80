#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell::testing {

// The file behind an asset key: the forms engine's keys ("packages/quillmere/...") in its
// compiled resources, every other key in the engine's asset folder.
QString pictureFileOf(const QString& assetFolder, const QString& key);

// What is wrong with the picture of a key, empty when nothing is: an SVG must read as a drawing,
// a PNG must decode and have its twice-as-large 2.0x/ variant; both in the proportions
// width : height. Every message starts with the key.
QString pictureProblem(const QString& assetFolder, const QString& key, int width, int height);

// Every asset key written as a string literal in the C++ sources under the folders, and every
// icon key the forms engine composes from its icon names; sorted, without repeats.
QStringList assetKeysInCode(const QStringList& sourceFolders);

// The hand-kept expected keys and the keys in the code, sorted, without repeats.
QStringList allPictureKeys(const QStringList& sourceFolders);

}  // namespace tarnwell::testing
