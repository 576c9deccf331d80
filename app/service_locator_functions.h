/*
 * Declares the registration functions so that the table in service_locator.cpp can take their
 * addresses. They share one shape, no parameters and no result, because the table stores them as
 * plain void (*)() pointers; a function that needs input has to fetch it itself. The order of the
 * declarations has no effect, since start-up follows the order of the table.
 */
#pragma once

namespace tarnwell {

// One registration function per feature; each tells the service locator how to obtain the
// feature's services. A feature that is not built yet registers nothing.
void injectTenantServiceLocator();
void injectErpInstanceServiceLocator();
void injectUserServiceLocator();
void injectUserProfileServiceLocator();
void injectCoreServiceLocator();
void injectAppMenuBarServiceLocator();
void injectAuthenticationServiceLocator();
void injectRegistrationServiceLocator();
void injectPropertyServiceLocator();
void injectHealthAndSafetyServiceLocator();
void injectLoginServiceLocator();
void injectLogOutServiceLocator();
void injectCurrentLocationServiceLocator();
void injectLayerSelectionServiceLocator();
void injectContactServiceLocator();
void injectSpeciesServiceLocator();
void injectRecordClassificationServiceLocator();
void injectLocationServiceLocator();
void injectLocationTypeServiceLocator();
void injectLocationAttributeServiceLocator();
void injectLocationExternalRendererServiceLocator();
void injectLocationTypeAttributeServiceLocator();
void injectRegisterServiceLocator();
void injectRegisterTypeServiceLocator();
void injectRegisterSubTypeServiceLocator();
void injectRegisterGroupServiceLocator();
void injectRegisterContactServiceLocator();
void injectRegisterLocationServiceLocator();
void injectEnterpriseJobServiceLocator();
void injectEnterpriseJobTypeServiceLocator();
void injectEnterpriseJobSubTypeServiceLocator();
void injectEnterpriseJobGroupServiceLocator();
void injectEnterpriseJobContactServiceLocator();
void injectEnterpriseJobLocationServiceLocator();
void injectJobServiceLocator();
void injectAdhocJobServiceLocator();
void injectDynamicFormServiceLocator();
void injectFileServiceLocator();
void injectOnboardingDataSynchronisationServiceLocator();
void injectDataManagementServiceLocator();
void injectPlanComponentServiceLocator();
void injectJobLocationServiceLocator();
// A declaration alone does not make start-up call a function. It also needs a row in the table,
// below the rows of whatever it looks up while running, and the array's length has to be raised in
// both service_locator.h and service_locator.cpp.
void injectJobResourceBookingServiceLocator();

}  // namespace tarnwell
