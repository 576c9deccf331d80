#pragma once

#include <QString>

#include "features/data_synchronisation_management/domain/synchronisation_task.h"

// The application's synchronisation tasks of the reference datasets, each bound to the
// operation that downloads its datasets and named with the trace the caller gives. An operation
// looks its services up in the service locator each time it runs, and holds them until it ends.
// An operation this build lacks answers with SynchronisationTask::notAvailable.
namespace tarnwell::dataset_synchronisation_tasks {

// Location, location type, location external renderer, location attribute, location type
// attribute.
SynchronisationTask location(QString traceName);
SynchronisationTask recordClassification(QString traceName);
SynchronisationTask healthAndSafety(QString traceName);
// Property, then contact property.
SynchronisationTask property(QString traceName);
SynchronisationTask contact(QString traceName);
// The 22 species datasets.
SynchronisationTask species(QString traceName);
SynchronisationTask adhocForm(QString traceName);
// Register, type, sub type, contact, group, location.
SynchronisationTask register_(QString traceName);
// Enterprise job, type, sub type, contact, group, location.
SynchronisationTask enterpriseJob(QString traceName);
// Plan component, plan component type.
SynchronisationTask planComponent(QString traceName);

// The offline data group of the manual synchronisation: ten tasks in their order, with their
// trace names.
SynchronisationTaskList offlineData();

}  // namespace tarnwell::dataset_synchronisation_tasks
