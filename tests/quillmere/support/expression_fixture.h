/*
 * Runs argument texts through the form registry's processArgs and copies the registry's records of
 * null results and exceptions into vectors that a test can compare. The records are read at the
 * time of the call, so evaluate or process comes first.
 */
#pragma once

#include <QString>

#include "quillmere/src/arg_processors/evaluation_exception_set.h"
#include "quillmere/src/core/string_set.h"
#include "support/registry_fixture.h"

namespace quillmere::testing {

// A form registry whose arguments are processed as the engine's elements process theirs.
class ExpressionFixture : public RegistryFixture {
protected:
    Value evaluate(const QString& argument) { return process(argument).value; }

    ProcessedArg process(const QString& argument) {
        return registry->processArgs(Value(argument), std::nullopt);
    }

    std::vector<QString> nullEvaluations() const {
        // Held in a local so that both iterators come from the same set.
        const StringSet set = registry->evaluatedToNull();
        return {set.begin(), set.end()};
    }

    std::vector<EvaluationException> exceptions() const {
        const EvaluationExceptionSet set = registry->evaluationException();
        return {set.begin(), set.end()};
    }

    std::vector<QString> failedExpressions() const {
        std::vector<QString> expressions;
        for (const EvaluationException& record : exceptions()) {
            expressions.push_back(record.expression);
        }
        return expressions;
    }
};

}  // namespace quillmere::testing
