#pragma once

#include <memory>

namespace tarnwell {

// The base of a data source over one table: it holds the table's database manager and reads
// and writes through it. The manager lives as long as the data source.
template <typename Manager>
class IDBDataSource {
public:
    explicit IDBDataSource(std::shared_ptr<Manager> manager) : manager_(std::move(manager)) {}
    virtual ~IDBDataSource() = default;

    Manager& manager() const { return *manager_; }

private:
    std::shared_ptr<Manager> manager_;
};

}  // namespace tarnwell
