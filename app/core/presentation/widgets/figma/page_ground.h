#pragma once

class QWidget;

namespace tarnwell {

// Paints a page body's white ground with rounded bottom corners over the whole view; the radius
// is that of the section boxes unless given.
void paintPageGround(QWidget& body, double radius = -1);

}  // namespace tarnwell
