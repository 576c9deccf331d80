/*
 * Takes each property, contact, register, enterprise job, plan component and booking table with
 * its staging twin through the fixture's pair(), which writes and reads rows in both and then
 * copies the twin's rows to the live table.
 */
#include "core/data/datasource/db/tables/reference_tables_fixture.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell::testing {

// The live table is the first argument and the twin the second, as the copy runs from the second
// to the first. Property shows why it goes by name: the live table begins with erp_instance_id and
// the twin with is_active, so a copy by position would put the flag into the key.
TEST_F(ReferenceTablesTest, EnterpriseJobRegisterAndPropertyRowsRoundTripAndCopyByName) {
    pair(db().propertySchema(), db().stagingPropertySchema());
    pair(db().contactSchema(), db().stagingContactSchema());
    pair(db().contactPropertySchema(), db().stagingContactPropertySchema());
    pair(db().recordClassificationSchema(), db().stagingRecordClassificationSchema());
    pair(db().registerSchema(), db().stagingRegisterSchema());
    pair(db().registerLocationSchema(), db().stagingRegisterLocationSchema());
    pair(db().registerContactSchema(), db().stagingRegisterContactSchema());
    pair(db().registerGroupSchema(), db().stagingRegisterGroupSchema());
    pair(db().registerSubTypeSchema(), db().stagingRegisterSubTypeSchema());
    pair(db().registerTypeSchema(), db().stagingRegisterTypeSchema());
    pair(db().enterpriseJobSchema(), db().stagingEnterpriseJobSchema());
    pair(db().enterpriseJobGroupSchema(), db().stagingEnterpriseJobGroupSchema());
    pair(db().enterpriseJobTypeSchema(), db().stagingEnterpriseJobTypeSchema());
    pair(db().enterpriseJobSubTypeSchema(), db().stagingEnterpriseJobSubTypeSchema());
    pair(db().enterpriseJobContactSchema(), db().stagingEnterpriseJobContactSchema());
    pair(db().enterpriseJobLocationSchema(), db().stagingEnterpriseJobLocationSchema());
    pair(db().planComponentSchema(), db().stagingPlanComponentSchema());
    pair(db().planComponentTypeSchema(), db().stagingPlanComponentTypeSchema());
    pair(db().jobResourceBookingSchema(), db().stagingJobResourceBookingSchema());
}

}  // namespace tarnwell::testing
