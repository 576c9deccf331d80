/*
 * Runs a view factory and puts an error card where the view would have been, logging the reason.
 */
#include "view_builder.h"

#include <QDebug>
#include <exception>

#include "core/error/exception.h"
#include "error_card.h"

namespace tarnwell {

QWidget* ViewBuilder::build(const std::function<QWidget*()>& factory) {
    try {
        // A null view counts as a failure too.
        if (QWidget* view = factory()) {
            return view;
        }
        qWarning() << "A view builder gave no view";
    } catch (const Exception& error) {
        qWarning().noquote() << "A view failed to build:" << error.toString();
    } catch (const std::exception& error) {
        qWarning().noquote() << "A view failed to build:" << error.what();
    }
    // The card has no parent, so the caller must place or delete it.
    return new ErrorCard();
}

}  // namespace tarnwell
