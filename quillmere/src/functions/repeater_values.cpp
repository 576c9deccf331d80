/*
 * Collects one field's values over the instances of a repeater. The register gives the instance
 * numbers, each number becomes a name prefix, and the prefix serves twice: it binds the filter to
 * the instance and, joined with the field name, forms the key for the registry lookup. An
 * unfiltered read is the same walk with an empty filter.
 */
#include "quillmere/src/functions/repeater_values.h"

#include "quillmere/src/arg_processors/ov_expression_arg_processor.h"
#include "quillmere/src/functions/engine_extensions.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/registry/repeater_internals.h"
#include "quillmere/src/registry/repeater_register.h"

namespace quillmere {

namespace {

bool passes(OvJsonWidgetRegistry& registry, const QString& prefix, const QString& filter) {
    if (filter.isEmpty()) {
        return true;
    }
    // The filter stays an expression argument of the language: the processor reads nothing
    // else, and a text that breaks out of "${...}" does not parse and is not true.
    QString expression = filter;
    // All occurrences are replaced, so a filter that names several fields of the instance reads
    // them from the same one.
    expression.replace(QStringLiteral("$repeater."), prefix);
    const Value argument = QStringLiteral("${") + expression + QLatin1Char('}');
    const ProcessedArg result =
        OvExpressionArgProcessor().process(registry, argument, std::nullopt);
    const bool* flag = result.value.asBool();
    // Only the boolean true passes; a result of another type, such as a text or a number, leaves
    // the instance out.
    return flag && *flag;
}

}  // namespace

ValueList RepeaterValues::getRepeaterValues(OvJsonWidgetRegistry& registry,
                                            const QString& repeaterId, const QString& fieldName) {
    return filterRepeaterValues(registry, repeaterId, fieldName, {});
}

ValueList RepeaterValues::filterRepeaterValues(OvJsonWidgetRegistry& registry,
                                               const QString& repeaterId, const QString& fieldName,
                                               const QString& filter) {
    ValueList values;
    const std::optional<IntegerSet> indexes =
        RepeaterRegister::getIndexesForFunction(registry, repeaterId);
    if (!indexes) {
        return values;
    }
    for (const qint64 index : *indexes) {
        const QString prefix = RepeaterInternals::namingFormat(repeaterId, index);
        if (!passes(registry, prefix, filter)) {
            continue;
        }
        values.push_back(registry.getValue(prefix + fieldName));
    }
    // Absent values are dropped after the walk, so positions in the result need not match instance
    // numbers: 5, none, 7 gives [5, 7].
    return EngineExtensions::whereNotNullable(values);
}

}  // namespace quillmere
