#pragma once

namespace quillmere {

// A built view of an element. The widget side implements it; the core only hands views on.
class ElementView {
public:
    virtual ~ElementView() = default;
};

}  // namespace quillmere
