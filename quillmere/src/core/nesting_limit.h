#pragma once

namespace quillmere {

class Value;

// How deep lists and maps may nest in what reaches the engine from outside: stored answers,
// form definitions and server data. Every walk over values recurses once per level, so input
// beyond the limit is refused where it enters, far below what a thread's stack holds and far
// above what any real form nests.
class NestingLimit {
public:
    static constexpr int kMaxDepth = 256;

    // Throws NestingTooDeep when a list or map in the value lies deeper than kMaxDepth, counting
    // levelsAbove levels that enclose it: [] is one level, [[]] two. Walks without recursion,
    // so a value of any depth can be checked.
    static void check(const Value& value, int levelsAbove = 0);
    // Throws NestingTooDeep when a walk that counts its levels has gone past kMaxDepth.
    static void require(int depth);
};

}  // namespace quillmere
