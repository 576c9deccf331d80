#pragma once

namespace tarnwell::devserver {

class DataStore;
class ICredentialIssuer;
class IDownloadAddressMinter;
class Router;

// The organisation's file routes below "/api/<ERP instance code>/", each needing the bearer
// token and the registration code as the dataset routes do:
//   GET /file-info                 pages of the instance's files, as the dataset pages ("limit"
//                                  1 to 2,000, "requestToken", "modifiedSince", 304, 410)
//   GET /files?fileIds=…           per id: readyToDownload, failed, expired, message and a
//                                  pre-signed GET address of the file's object
//   PUT /downloaded-files          {"files": [{"Id": n, "DownloadedOn": local time or null}]}
// and the admin routes that steer them while a test runs:
//   POST /admin/files/<code>/records         adds or changes files, modified now
//   POST /admin/files/<code>/<id>/readiness  {"readiness": …, "readyAfterAsks": n}
//   GET  /admin/files/<code>                 the files with their server-only keys
//   GET  /admin/files/<code>/downloaded      the reported files, in order
//   POST /admin/files/reset                  back to the files of the data folder
// The upload credentials are for the upload routes that come next to these.
void addFileRoutes(Router& router, const DataStore& data, ICredentialIssuer& credentials,
                   IDownloadAddressMinter& downloadAddresses);

}  // namespace tarnwell::devserver
