#pragma once

class QWidget;

namespace tarnwell {

// Paints a page body's white ground with rounded bottom corners over the whole view.
void paintPageGround(QWidget& body);

}  // namespace tarnwell
