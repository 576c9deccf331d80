#pragma once

namespace tarnwell {

class TopLevelBlocs;

// Declares the state holders and notifiers the root view provides to every screen, outermost
// first, under the names screens ask for them by.
void provideRootStateHolders(TopLevelBlocs& blocs);

}  // namespace tarnwell
