#include "quillmere/src/mixins/layout_group_mixin.h"

namespace quillmere {

namespace {

const QString kErrorEnding = QStringLiteral("~!error");

QString withoutErrorEnding(const QString& key) {
    return key.endsWith(kErrorEnding) ? key.chopped(kErrorEnding.size()) : key;
}

}  // namespace

void LayoutGroupMixin::initLayoutGroupState(const RegistryField& group, bool startExpanded,
                                            const QStringList& childIds,
                                            OnErrorsChanged onErrorsChanged) {
    onErrorsChanged_ = std::move(onErrorsChanged);
    expandedRegister_ = std::make_unique<PropertyRegister<bool>>(group, QStringLiteral("expanded"));
    expandedRegister_->setValue(startExpanded);
    errorRegister_ = std::make_unique<PropertyRegister<QString>>(group, QStringLiteral("error"));
    errorChildren_.clear();
    errorRegisters_.clear();
    if (childIds.isEmpty()) {
        return;
    }
    for (const QString& childId : childIds) {
        auto childError = std::make_unique<PropertyRegister<QString>>(group.copyWith(childId),
                                                                      QStringLiteral("error"));
        PropertyRegister<QString>& listened = *childError;
        listened.listenFor([this, &listened](const ValueChangeEvent& event) {
            updateErrorChildren(event.key, listened.checkNullValue(event.value),
                                listened.converter(), true);
        });
        updateErrorChildren(listened.key(), listened.getValue(), listened.converter(), false);
        errorRegisters_.push_back(std::move(childError));
    }
    updateErrorState();
}

void LayoutGroupMixin::updateErrorChildren(const QString& errorKey,
                                           const std::optional<QString>& value,
                                           const PropertyValueConverter<QString>& converter,
                                           bool rebuild) {
    const QString child = withoutErrorEnding(errorKey);
    const bool inError = converter.isNotEmpty(value);
    if (inError) {
        if (!errorChildren_.contains(child)) {
            errorChildren_.append(child);
        }
    } else {
        errorChildren_.removeAll(child);
    }
    if (rebuild) {
        updateErrorState();
        if (onErrorsChanged_) {
            onErrorsChanged_();
        }
    }
}

void LayoutGroupMixin::updateErrorState() {
    errorRegister_->setValue(errorChildren_.isEmpty()
                                 ? std::nullopt
                                 : std::optional<QString>(errorChildren_.join(QLatin1Char(','))));
}

QString LayoutGroupMixin::errorMessage(int count) {
    if (count < 1) {
        return QString();
    }
    return QStringLiteral("Contains ") + errorCountAsText(count);
}

QString LayoutGroupMixin::errorCountAsText(int count) {
    return count == 1 ? QStringLiteral("1 error")
                      : QString::number(count) + QStringLiteral(" errors");
}

}  // namespace quillmere
