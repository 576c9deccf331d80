/*
 * Hands the parent on to QWidget and adds nothing else.
 */
#include "i_details_container.h"

namespace tarnwell {

IDetailsContainer::IDetailsContainer(QWidget* parent) : QWidget(parent) {
}

}  // namespace tarnwell
