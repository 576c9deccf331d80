#include <gtest/gtest.h>

#include "quillmere/src/element_widgets/register_element_widgets.h"

namespace quillmere::testing {
namespace {

// Binds the element kinds once for the whole program before any test, as a host does before
// its first engine.
class ElementWidgetsEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { registerElementWidgets(); }
};

::testing::Environment* const kElementWidgetsEnvironment =
    ::testing::AddGlobalTestEnvironment(new ElementWidgetsEnvironment());

}  // namespace
}  // namespace quillmere::testing
