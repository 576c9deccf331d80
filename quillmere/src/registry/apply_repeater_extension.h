#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/registry/element_data.h"

namespace quillmere {

// Operations on element data for repeater instances: "repeater." in an instance's arguments
// and listen variables becomes the instance's key prefix, so that each instance's questions
// read and write their own keys.
class ApplyRepeaterExtension {
public:
    using Children = std::vector<std::shared_ptr<ElementData>>;

    // The data's arguments processed with its listen variables.
    static Value evaluate(const ElementData& data);
    // With the given listen variables, or the data's own when none are given.
    static ProcessedArg processArgs(
        const ElementData& data,
        const std::optional<ListenVariables>& listenVariables = std::nullopt);
    // New data with the same arguments, whose builder is made from the processed arguments;
    // with a prefix the arguments are processed for that repeater instance.
    static std::shared_ptr<ElementData> recreate(
        const ElementData& data,
        const std::optional<ListenVariables>& listenVariables = std::nullopt,
        const std::optional<QString>& prefix = std::nullopt);
    static ProcessedArg processRepeaterArgs(const ElementData& data, const QString& prefix);
    // Every top-level argument through applyPrefix.
    static ValueMap applyToArgs(const ElementData& data, const QString& prefix);
    // A text with "$repeater." and then "repeater." replaced by the prefix; anything else as is.
    static Value applyPrefix(const Value& value, const QString& prefix);
    // The data itself for an empty prefix, else a copy for the instance.
    static std::shared_ptr<ElementData> applyRepeater(const std::shared_ptr<ElementData>& data,
                                                      const QString& prefix);
    // The listen variables rewritten for the instance; they also join the data's own.
    static ListenVariables applyToListenVariables(ElementData& data, const QString& prefix);

    // Each original child read as element data with the data's registry; TypeError when one is
    // not an element.
    static std::optional<Children> children(const ElementData& data);
    // The "children" argument, else a list of the "child" argument; none when neither is there.
    static std::optional<ValueList> originalChildren(const ElementData& data);
    static Value originalChild(const ElementData& data);
};

}  // namespace quillmere
