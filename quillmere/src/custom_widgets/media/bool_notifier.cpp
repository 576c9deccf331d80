/*
 * Keeps one flag for several listeners, storing a new value before the signal goes out so that
 * slots reading value() already see it.
 */
#include "quillmere/src/custom_widgets/media/bool_notifier.h"

namespace quillmere {

BoolNotifier::BoolNotifier(bool value, QObject* parent) : QObject(parent), value_(value) {
}

void BoolNotifier::setValue(bool value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit changed(value_);
}

}  // namespace quillmere
