/*
 * Test double for creating form parts, whose calls are plain public data that a test reads back
 * and whose failure is switched by a flag.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "features/form/presentation/cubit/i_form_part_creator.h"

namespace tarnwell::testing {

// Records each part the dialog asks for; throws instead when told to.
class FakeFormPartCreator final : public IFormPartCreator {
public:
    struct Call {
        AdhocFormModel definition;
        std::int64_t jobId = 0;
        std::int64_t formId = 0;
    };

    QCoro::Task<void> createFormPart(AdhocFormModel definition, std::int64_t jobId,
                                     std::int64_t formId) override {
        // Recorded before the failure check, so a call that ends in the exception still counts.
        calls.push_back({definition, jobId, formId});
        if (fails) {
            throw std::runtime_error("database closed");
        }
        co_return;
    }

    std::vector<Call> calls;
    bool fails = false;
};

}  // namespace tarnwell::testing
