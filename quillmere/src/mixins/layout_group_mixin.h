#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "quillmere/src/registry/property_register.h"
#include "quillmere/src/registry/registry_field.h"

namespace quillmere {

// The open state and the error count of a group of elements. The group keeps its open state
// under "<group>~!expanded" and lists its children in error, by key and in the order they
// erred, under "<group>~!error" joined by ","; a group above listens to that in turn, so an
// error anywhere below marks every enclosing group. A child errs while the text under
// "<child>~!error" is not empty as the register's converter reads it.
// Note: the listeners end with this object, so a later error write reaches no gone group.
class LayoutGroupMixin {
public:
    // Called after a child's error changed, once the group's own error value is written.
    using OnErrorsChanged = std::function<void()>;

    // Sets everything up once: the open state written, one listener per child id (in the
    // children's ancestry, the group's), the present errors read and the group's error written.
    void initLayoutGroupState(const RegistryField& group, bool startExpanded,
                              const QStringList& childIds, OnErrorsChanged onErrorsChanged);

    // Only the error bookkeeping, for a group whose children come and go: the group's error
    // register, no children yet. The group's error value is written at the next change.
    void initErrorState(const RegistryField& group, OnErrorsChanged onErrorsChanged);
    // Listens to the child's error and counts it if it errs now; the group's value is not
    // written.
    void listenToChildError(const RegistryField& child);
    // Stops listening to the child and no longer counts it; the group's value is not written.
    void forgetChildError(const RegistryField& child);

    // A child's error value changed.
    void updateErrorChildren(const QString& errorKey, const std::optional<QString>& value,
                             const PropertyValueConverter<QString>& converter, bool rebuild);
    // The group's error value: none without children in error, else their keys joined by ",".
    void updateErrorState();

    PropertyRegister<bool>& expandedRegister() const { return *expandedRegister_; }
    PropertyRegister<QString>& errorRegister() const { return *errorRegister_; }
    const std::vector<std::unique_ptr<PropertyRegister<QString>>>& errorRegisters() const {
        return errorRegisters_;
    }
    const QStringList& errorChildren() const { return errorChildren_; }
    int errorCount() const { return static_cast<int>(errorChildren_.size()); }

    // "" below 1, else "Contains " and errorCountAsText.
    static QString errorMessage(int count);
    // "1 error", else the number and " errors".
    static QString errorCountAsText(int count);

private:
    std::unique_ptr<PropertyRegister<bool>> expandedRegister_;
    std::unique_ptr<PropertyRegister<QString>> errorRegister_;
    std::vector<std::unique_ptr<PropertyRegister<QString>>> errorRegisters_;
    QStringList errorChildren_;
    OnErrorsChanged onErrorsChanged_;
};

}  // namespace quillmere
