/*
 * Measures how deep lists and maps nest, using a stack on the heap instead of recursion, and
 * throws once a container lies past the limit. Values that are neither list nor map add no level.
 */
#include "quillmere/src/core/nesting_limit.h"

#include <utility>
#include <vector>

#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

namespace {

bool isContainer(const Value& value) {
    return value.asList() || value.asMap();
}

}  // namespace

void NestingLimit::check(const Value& value, int levelsAbove) {
    // Each container with the number of levels that enclose it.
    std::vector<std::pair<const Value*, int>> pending;
    if (isContainer(value)) {
        pending.emplace_back(&value, levelsAbove);
    }
    while (!pending.empty()) {
        // Copied, not referenced, because the next line removes the entry.
        const auto [container, enclosing] = pending.back();
        pending.pop_back();
        // For [[]] with nothing above, the outer list gets depth 1 and the inner 2. With
        // levelsAbove at 255 the outer list is at 256 and passes, while the inner one throws.
        const int depth = enclosing + 1;
        require(depth);
        const auto visit = [&pending, depth](const Value& member) {
            if (isContainer(member)) {
                pending.emplace_back(&member, depth);
            }
        };
        if (const ValueList* list = container->asList()) {
            for (const Value& element : *list) {
                visit(element);
            }
        } else {
            for (const auto& [key, member] : *container->asMap()) {
                visit(member);
            }
        }
    }
}

void NestingLimit::require(int depth) {
    if (depth > kMaxDepth) {
        throw NestingTooDeep(kMaxDepth);
    }
}

}  // namespace quillmere
