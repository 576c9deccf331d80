#pragma once

namespace tarnwell::devserver {

class CredentialStore;
class IDownloadAddressMinter;
class ObjectStore;
class Router;

// The object store, path-style at the server's root as Amazon S3 answers it:
//   PUT  /<bucket>/<key>   PutObject, signed in the Authorization header with credentials that
//                          may write that key; stores body, Content-Type and
//                          Content-Disposition and answers the MD5 ETag
//   GET  /<bucket>/<key>   GetObject (and HEAD), signed either way, mostly by a pre-signed
//                          address the server handed out
// Refusals are S3's XML errors; a request signed for a bucket the store does not have gets
// NoSuchBucket. And the admin routes that steer it:
//   GET  /admin/objects                       every object's headers and size
//   GET  /admin/objects/<bucket>/<key>        one object, its bytes as "bodyBase64" and a
//                                             pre-signed "downloadUrl" for the caller's host
//   PUT  /admin/objects/<bucket>/<key>        puts the request's body with its Content-Type
//                                             and Content-Disposition, unsigned
//   POST /admin/objects/reset                 back to the sample objects
//   POST /admin/objects/credentials           {"bucket", "key", "lifetimeSeconds"?}: upload
//                                             credentials, as the organisation's routes get them
//   GET  /admin/objects/credentials           the credentials issued, without secrets
//   POST /admin/objects/credentials/expire    every credential, or the one {"accessKeyId"}
void addObjectStoreRoutes(Router& router, ObjectStore& objects, CredentialStore& credentials,
                          IDownloadAddressMinter& addresses);

}  // namespace tarnwell::devserver
