#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace tarnwell::devserver {

class DataStore;
class DatasetStore;
class Router;

// The organisation's reference datasets, "GET /api/<ERP instance code>/<dataset path>", paged
// from the records in the data folder's "datasets" folder, and the admin routes that change
// them:
//   PUT    /admin/datasets/<path>          the dataset becomes the JSON list of records
//   POST   /admin/datasets/<path>/records  adds or replaces one record or a list, by id
//   POST   /admin/datasets/<path>/reload   incremental downloads from before now get 416
//   GET    /admin/datasets/<path>          the records, with their modifiedOn
//   POST   /admin/datasets/reset           back to the files
// A dataset request needs the bearer token (401) and the registration code the server issued
// to that account for that instance (403).
void addDatasetRoutes(Router& router, const DataStore& data);

// Whether the request carries the bearer token (else 401) and the registration code the server
// issued to that account for the instance (else 403); the refusal is sent.
bool isRegisteredDevice(const DataStore& data, const httplib::Request& request,
                        httplib::Response& response, const std::string& erpInstanceCode);
// One page of the store's records at the path, for the request's query ("limit" at most
// maximumLimit): 200 with the page, 304, or the store's error.
void answerPage(DatasetStore& store, const httplib::Request& request, httplib::Response& response,
                const std::string& path, int maximumLimit);

}  // namespace tarnwell::devserver
