/*
 * Tracks which children of a group are in error and publishes their keys as the group's own error
 * value. A change in a child's register calls updateErrorChildren, which edits the key list,
 * writes the joined value and then notifies the owner. initErrorState must come before any update,
 * as it creates the register that updates write to.
 */
#include "quillmere/src/mixins/layout_group_mixin.h"

namespace quillmere {

namespace {

const QString kErrorEnding = QStringLiteral("~!error");

// Turns an error key back into the child's key: "a~!error" gives "a", and a key without the ending
// stays as it is.
QString withoutErrorEnding(const QString& key) {
    return key.endsWith(kErrorEnding) ? key.chopped(kErrorEnding.size()) : key;
}

}  // namespace

void LayoutGroupMixin::initLayoutGroupState(const RegistryField& group, bool startExpanded,
                                            const QStringList& childIds,
                                            OnErrorsChanged onErrorsChanged) {
    expandedRegister_ = std::make_unique<PropertyRegister<bool>>(group, QStringLiteral("expanded"));
    expandedRegister_->setValue(startExpanded);
    initErrorState(group, std::move(onErrorsChanged));
    if (childIds.isEmpty()) {
        return;
    }
    for (const QString& childId : childIds) {
        listenToChildError(group.copyWith(childId));
    }
    // One write covers all the children read above; errors present at the start do not call
    // onErrorsChanged.
    updateErrorState();
}

void LayoutGroupMixin::initErrorState(const RegistryField& group, OnErrorsChanged onErrorsChanged) {
    onErrorsChanged_ = std::move(onErrorsChanged);
    errorRegister_ = std::make_unique<PropertyRegister<QString>>(group, QStringLiteral("error"));
    errorChildren_.clear();
    errorRegisters_.clear();
}

void LayoutGroupMixin::listenToChildError(const RegistryField& child) {
    auto childError = std::make_unique<PropertyRegister<QString>>(child, QStringLiteral("error"));
    // Refers to the heap object, which stays in place when its pointer moves into errorRegisters_
    // below, so the callback's capture remains valid.
    PropertyRegister<QString>& listened = *childError;
    listened.listenFor([this, &listened](const ValueChangeEvent& event) {
        updateErrorChildren(event.key, listened.checkNullValue(event.value), listened.converter(),
                            true);
    });
    updateErrorChildren(listened.key(), listened.getValue(), listened.converter(), false);
    errorRegisters_.push_back(std::move(childError));
}

void LayoutGroupMixin::forgetChildError(const RegistryField& child) {
    // A temporary register builds the key, so that it is formed just as the stored registers form
    // theirs.
    const QString key = PropertyRegister<QString>(child, QStringLiteral("error")).key();
    std::erase_if(errorRegisters_, [&key](const std::unique_ptr<PropertyRegister<QString>>& entry) {
        return entry->key() == key;
    });
    errorChildren_.removeAll(withoutErrorEnding(key));
}

void LayoutGroupMixin::updateErrorChildren(const QString& errorKey,
                                           const std::optional<QString>& value,
                                           const PropertyValueConverter<QString>& converter,
                                           bool rebuild) {
    const QString child = withoutErrorEnding(errorKey);
    const bool inError = converter.isNotEmpty(value);
    if (inError) {
        // A child whose error text merely changes keeps its place and is counted once.
        if (!errorChildren_.contains(child)) {
            errorChildren_.append(child);
        }
    } else {
        errorChildren_.removeAll(child);
    }
    if (rebuild) {
        // The value is written before the callback, so the owner already reads the new one. The
        // first read passes false and leaves the writing to the caller.
        updateErrorState();
        if (onErrorsChanged_) {
            onErrorsChanged_();
        }
    }
}

void LayoutGroupMixin::updateErrorState() {
    // Children "a" and "b" in error give "a,b"; an empty list gives no value rather than an empty
    // text.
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
