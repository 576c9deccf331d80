/*
 * Passes the text and parent to QLabel and adds nothing else.
 */
#include "i_title.h"

namespace tarnwell {

ITitle::ITitle(const QString& text, QWidget* parent) : QLabel(text, parent) {
}

}  // namespace tarnwell
