#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/job/presentation/job_details/job_panel_fixture.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"

namespace tarnwell::testing {

// Record pages (locations, registers, enterprise jobs, properties) in the window framework's
// root, described section by section and row by row.
class RecordPanelTest : public JobPanelTest {
public:
    // "Kind:label[box kinds]" per section, then "  <row>" for each row of its boxes.
    static QStringList describeAll(const QList<std::shared_ptr<IInfoSection>>& sections);
    // The row as the job panel's fixture tells it, HTML rows as "Html".
    static QString describeRow(const IElementContent& row);
    // The rows of every box of the sections, in order.
    static QStringList rowsOf(const QList<std::shared_ptr<IInfoSection>>& sections);

protected:
    static LocationAttributWithLocationTypeAttribute attribute(const char* name, const char* value,
                                                               const char* type = "Text");
    static ContactWithTypeModel contact(const char* fullName, const char* contactType,
                                        std::optional<std::vector<const char*>> phones,
                                        std::optional<std::vector<const char*>> emails);

    // A register record as the register load leaves it.
    static std::shared_ptr<RegisterMapLocationModel> registerRecord(
        std::vector<LocationAttributWithLocationTypeAttribute> attributes = {},
        std::vector<ContactWithTypeModel> contacts = {},
        std::vector<JobResourceBookingModel> bookings = {});
    static std::shared_ptr<EnterpriseJobMapLocationModel> enterpriseJob(
        std::vector<LocationAttributWithLocationTypeAttribute> attributes = {},
        std::vector<ContactWithTypeModel> contacts = {},
        std::vector<JobResourceBookingModel> bookings = {});
};

}  // namespace tarnwell::testing
