/*
 * Keeps the ordered table of registration functions and the loop that runs it. Each row pairs a
 * function with its name as text, so that the loop can announce a row to an observer and then call
 * it through the pointer. Nothing checks the order: a row that looks something up while it runs
 * depends on its place below the rows it needs. The length 41 is part of the array's type and
 * stands in the header too. A row too many does not compile, but a row too few leaves a last entry
 * with null pointers, which init would call.
 */
#include "service_locator.h"

#include "service_locator_functions.h"

namespace tarnwell::service_locator {

// Functions that make an instance while they run come after the registrations of what they
// look up.
const std::array<RegistrationFunction, 41> kRegistrationFunctions = {{
    {"injectTenantServiceLocator", &injectTenantServiceLocator},
    {"injectErpInstanceServiceLocator", &injectErpInstanceServiceLocator},
    {"injectUserServiceLocator", &injectUserServiceLocator},
    {"injectCoreServiceLocator", &injectCoreServiceLocator},
    {"injectAppMenuBarServiceLocator", &injectAppMenuBarServiceLocator},
    {"injectAuthenticationServiceLocator", &injectAuthenticationServiceLocator},
    {"injectPropertyServiceLocator", &injectPropertyServiceLocator},
    {"injectHealthAndSafetyServiceLocator", &injectHealthAndSafetyServiceLocator},
    {"injectLoginServiceLocator", &injectLoginServiceLocator},
    {"injectLogOutServiceLocator", &injectLogOutServiceLocator},
    {"injectCurrentLocationServiceLocator", &injectCurrentLocationServiceLocator},
    {"injectLayerSelectionServiceLocator", &injectLayerSelectionServiceLocator},
    {"injectContactServiceLocator", &injectContactServiceLocator},
    {"injectSpeciesServiceLocator", &injectSpeciesServiceLocator},
    {"injectRecordClassificationServiceLocator", &injectRecordClassificationServiceLocator},
    {"injectLocationServiceLocator", &injectLocationServiceLocator},
    {"injectLocationTypeServiceLocator", &injectLocationTypeServiceLocator},
    {"injectLocationAttributeServiceLocator", &injectLocationAttributeServiceLocator},
    {"injectLocationExternalRendererServiceLocator", &injectLocationExternalRendererServiceLocator},
    {"injectLocationTypeAttributeServiceLocator", &injectLocationTypeAttributeServiceLocator},
    {"injectRegisterServiceLocator", &injectRegisterServiceLocator},
    {"injectRegisterTypeServiceLocator", &injectRegisterTypeServiceLocator},
    {"injectRegisterSubTypeServiceLocator", &injectRegisterSubTypeServiceLocator},
    {"injectRegisterGroupServiceLocator", &injectRegisterGroupServiceLocator},
    {"injectRegisterContactServiceLocator", &injectRegisterContactServiceLocator},
    {"injectRegisterLocationServiceLocator", &injectRegisterLocationServiceLocator},
    {"injectEnterpriseJobServiceLocator", &injectEnterpriseJobServiceLocator},
    {"injectEnterpriseJobTypeServiceLocator", &injectEnterpriseJobTypeServiceLocator},
    {"injectEnterpriseJobSubTypeServiceLocator", &injectEnterpriseJobSubTypeServiceLocator},
    {"injectEnterpriseJobGroupServiceLocator", &injectEnterpriseJobGroupServiceLocator},
    {"injectEnterpriseJobContactServiceLocator", &injectEnterpriseJobContactServiceLocator},
    {"injectEnterpriseJobLocationServiceLocator", &injectEnterpriseJobLocationServiceLocator},
    {"injectJobServiceLocator", &injectJobServiceLocator},
    {"injectAdhocJobServiceLocator", &injectAdhocJobServiceLocator},
    {"injectDynamicFormServiceLocator", &injectDynamicFormServiceLocator},
    {"injectFileServiceLocator", &injectFileServiceLocator},
    {"injectOnboardingDataSynchronisationServiceLocator",
     &injectOnboardingDataSynchronisationServiceLocator},
    {"injectDataManagementServiceLocator", &injectDataManagementServiceLocator},
    {"injectPlanComponentServiceLocator", &injectPlanComponentServiceLocator},
    {"injectJobLocationServiceLocator", &injectJobLocationServiceLocator},
    {"injectJobResourceBookingServiceLocator", &injectJobResourceBookingServiceLocator},
}};

// Walks the table from top to bottom on the calling thread and returns after the last row. It
// keeps no record of having run, so a second call runs all the registration functions again.
void init(const std::function<void(const char* name)>& observer) {
    for (const RegistrationFunction& function : kRegistrationFunctions) {
        // The default observer is an empty std::function, and calling one throws
        // std::bad_function_call; StartUp calls init without an observer.
        if (observer) {
            observer(function.name);
        }
        // Nothing is caught here: an exception leaves the later rows unrun and the earlier ones in
        // effect, and the observer's last name is that of the row that failed.
        function.run();
    }
}

}  // namespace tarnwell::service_locator
