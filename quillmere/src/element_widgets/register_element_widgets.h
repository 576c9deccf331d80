#pragma once

namespace quillmere {

// Binds the element kinds built on widgets into the engine's builders table: the four base
// kinds get their own views, every other kind the no-UI panel until its widgets come. Hosts
// call it once before their first engine; later calls change nothing.
void registerElementWidgets();

}  // namespace quillmere
