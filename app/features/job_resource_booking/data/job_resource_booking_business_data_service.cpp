/*
 * Turns one downloaded booking into the values of its staging row, copying the plain fields and
 * storing the documents and surveys as JSON text.
 */
#include "job_resource_booking_business_data_service.h"

namespace tarnwell {

JobResourceBookingBusinessDataService::StagingValues
JobResourceBookingBusinessDataService::toStagingUpdateCompanion(
    const JobResourceBookingModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.enterpriseJobId = model.enterpriseJobId;
    values.registerId = model.registerId;
    values.officer = model.officer;
    values.booking = model.booking;
    values.status = model.status;
    values.documents = model.documentsText();
    values.surveys = model.surveysText();
    values.plannedDate = model.plannedDate;
    values.dueByDate = model.dueByDate;
    values.completedDate = model.completedDate;
    // The one value that does not come from the model; it is looked up again for each booking
    // converted.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
