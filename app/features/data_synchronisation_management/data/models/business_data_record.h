#pragma once

namespace tarnwell {

// One record of a dataset page, converted to the dataset's model.
template <typename T>
struct BusinessDataRecord {
    T data;
};

}  // namespace tarnwell
