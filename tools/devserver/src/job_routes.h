#pragma once

#include <memory>

namespace tarnwell::devserver {

class DataStore;
class JobBook;
class Router;

// The organisation's job routes below an ERP instance, answered from the job book:
//   GET /api/<code>/jobs         pages of the account's jobs
//   PUT /api/<code>/job          a finished job; opens the upload chain of its media files
//   PUT /api/<code>/upload-file  confirms one file of a chain and hands out the next target
// Each needs the bearer token (401) and the registration code the server issued to that
// account for that instance (403). Refusals carry their reason as "statusMessage". And the
// admin routes that steer the book:
//   PUT   /admin/jobs             the book becomes the scenario (the form of jobs.json)
//   PATCH /admin/jobs/<id>        changes the job's fields, "jobStatus" among them
//   POST  /admin/jobs/<id>/reply  shapes the job's next accepted reply: {"extraFileName"},
//                                 {"withoutTarget": true} or {"targetErrorMessage"}
//   GET   /admin/jobs             jobs, accepted uploads and upload chains
void addJobRoutes(Router& router, const DataStore& data, const std::shared_ptr<JobBook>& book);

}  // namespace tarnwell::devserver
