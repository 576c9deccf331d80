#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarnwell {

// A part of the job has no opened engine: its forms were never opened, or were cleared since.
class FormEngineNotFound : public std::runtime_error {
public:
    explicit FormEngineNotFound(std::int64_t jobFormPartId)
        : std::runtime_error("FormEngine not found for formPartId: "
                             + std::to_string(jobFormPartId)) {}
};

}  // namespace tarnwell
