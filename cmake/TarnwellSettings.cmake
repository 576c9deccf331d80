# Build settings that the program carries in its version information. They are settings, not
# values in the code, so that another company or product name needs no source change.
set(TARNWELL_COMPANY_NAME "Kestrane Solutions" CACHE STRING "Company name of the version information")
set(TARNWELL_PRODUCT_NAME "Tarnwell" CACHE STRING "Product name of the version information")
set(TARNWELL_INTERNAL_NAME "Tarnwell" CACHE STRING "Internal (package) name of the version information")
set(TARNWELL_PRODUCT_VERSION "1.0.46+46" CACHE STRING "Product version: major.minor.patch+build")
set(TARNWELL_ORIGINAL_FILENAME "Tarnwell.exe" CACHE STRING "Original file name of the Windows program")
set(TARNWELL_COPYRIGHT_YEAR "2026" CACHE STRING "Year of the copyright line")
set(TARNWELL_LEGAL_COPYRIGHT
    "Copyright (C) ${TARNWELL_COPYRIGHT_YEAR} ${TARNWELL_COMPANY_NAME}. All rights reserved."
    CACHE STRING "Copyright line of the version information")

if(NOT TARNWELL_PRODUCT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\+([0-9]+)$")
    message(FATAL_ERROR "TARNWELL_PRODUCT_VERSION must read major.minor.patch+build, not '${TARNWELL_PRODUCT_VERSION}'")
endif()
set(TARNWELL_VERSION_MAJOR "${CMAKE_MATCH_1}")
set(TARNWELL_VERSION_MINOR "${CMAKE_MATCH_2}")
set(TARNWELL_VERSION_PATCH "${CMAKE_MATCH_3}")
set(TARNWELL_VERSION_BUILD "${CMAKE_MATCH_4}")

# The Firebase options the module initialises with. There is no Firebase project behind a local
# build; the plug-in accepts the call and does nothing with them.
set(TARNWELL_FIREBASE_API_KEY "local-build" CACHE STRING "Firebase API key")
set(TARNWELL_FIREBASE_APP_ID "1:000000000000:desktop:0000000000000000" CACHE STRING "Firebase app id")
set(TARNWELL_FIREBASE_MESSAGING_SENDER_ID "000000000000" CACHE STRING "Firebase messaging sender id")
set(TARNWELL_FIREBASE_PROJECT_ID "tarnwell-local" CACHE STRING "Firebase project id")
set(TARNWELL_FIREBASE_AUTH_DOMAIN "tarnwell-local.firebaseapp.com" CACHE STRING "Firebase auth domain")
set(TARNWELL_FIREBASE_STORAGE_BUCKET "tarnwell-local.appspot.com" CACHE STRING "Firebase storage bucket")

# Basemaps.
set(TARNWELL_SATELLITE_MAP_NAME "Orvale-test-map" CACHE STRING "Map name of the satellite basemap")
set(TARNWELL_STREET_MAP_NAME "orvale-street" CACHE STRING "Map name of the street basemap")
# The maps endpoint's origin: the map service of TARNWELL_AWS_REGION when a real build names a
# region, else the local server's stand-in.
set(TARNWELL_AWS_REGION "" CACHE STRING "AWS region of the map service; empty for the local server")
if(TARNWELL_AWS_REGION)
    set(TARNWELL_DEFAULT_MAPS_ENDPOINT "https://maps.geo.${TARNWELL_AWS_REGION}.amazonaws.com")
else()
    set(TARNWELL_DEFAULT_MAPS_ENDPOINT "http://127.0.0.1:8470")
endif()
set(TARNWELL_MAPS_ENDPOINT "" CACHE STRING "Scheme and host of the maps endpoint; empty for the region's")
if(NOT TARNWELL_MAPS_ENDPOINT)
    set(TARNWELL_MAPS_ENDPOINT "${TARNWELL_DEFAULT_MAPS_ENDPOINT}")
endif()
# The key the basemap requests present. A real key is given to the build and never committed;
# without one the build takes the local server's, so that both agree.
set(TARNWELL_MAPS_API_KEY "" CACHE STRING "API key the basemap requests present; empty for the local server's")
if(NOT TARNWELL_MAPS_API_KEY)
    set(TARNWELL_DEVSERVER_BASEMAP "${CMAKE_CURRENT_LIST_DIR}/../tools/devserver/data/basemap.json")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TARNWELL_DEVSERVER_BASEMAP}")
    file(READ "${TARNWELL_DEVSERVER_BASEMAP}" TARNWELL_DEVSERVER_BASEMAP_JSON)
    string(JSON TARNWELL_MAPS_API_KEY GET "${TARNWELL_DEVSERVER_BASEMAP_JSON}" apiKey)
endif()
# The host of the data provider's terms page that the basemap credits link to.
set(TARNWELL_ATTRIBUTION_HOST "https://www.esri.com" CACHE STRING "Host of the basemap credits' terms page")
set(TARNWELL_PACKAGE_IDENTIFIER "com.kestrane.loomhold.orvale" CACHE STRING "Package identifier the tile requests name as user agent")

# The environment file the build supplies with the module: the local server by default.
set(TARNWELL_API_BASE_URL "http://127.0.0.1:8470/api/" CACHE STRING "api_base_url of the environment file")
set(TARNWELL_BUILD_ID "local" CACHE STRING "build_id of the environment file")
# Media uploads go to this object store, path style; empty for Amazon S3 itself.
set(TARNWELL_S3_ENDPOINT "http://127.0.0.1:8470" CACHE STRING "Object store address for media uploads; empty for Amazon S3")

# How long requests to outside parties may take. A short call (a token, a registration, the
# instance list, a job's upload, a file's confirmation) ends when its answer has not come whole
# within the first; a long transfer (a page of data, a media file either way) ends only when
# nothing has moved for the second.
set(TARNWELL_REQUEST_TIMEOUT_SECONDS "30" CACHE STRING "Longest time of a short call to an outside party, in seconds")
set(TARNWELL_TRANSFER_IDLE_TIMEOUT_SECONDS "60" CACHE STRING "Longest time a long transfer may go without a byte moving, in seconds")
foreach(setting TARNWELL_REQUEST_TIMEOUT_SECONDS TARNWELL_TRANSFER_IDLE_TIMEOUT_SECONDS)
    if(NOT ${setting} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${setting} must be a whole number of seconds above 0, not '${${setting}}'")
    endif()
endforeach()

# The sign-in client's registration at the identity platform. The defaults are the local server's
# identity stand-in on 127.0.0.1; the redirect host "localhost" is one the stand-in never serves,
# since the client only recognises the redirect and never lets it be loaded.
set(TARNWELL_OAUTH_AUTHORIZE_URL "http://127.0.0.1:8470/identity/common/oauth2/v2.0/authorize"
    CACHE STRING "Authorize endpoint of the identity platform")
set(TARNWELL_OAUTH_TOKEN_URL "http://127.0.0.1:8470/identity/common/oauth2/v2.0/token"
    CACHE STRING "Token endpoint of the identity platform")
set(TARNWELL_OAUTH_CLIENT_ID "5b1f9c3e-7a2d-4e6b-8f40-c2d19e7a3b65"
    CACHE STRING "Application (client) id of the app registration")
set(TARNWELL_OAUTH_SCOPE "api://${TARNWELL_OAUTH_CLIENT_ID}/access_as_user offline_access"
    CACHE STRING "Scope: the server application's delegated permission, then offline_access")
set(TARNWELL_OAUTH_REDIRECT_URL "http://localhost"
    CACHE STRING "Redirect address: plain http on the local host, without port and path")

# Who users without access are asked to contact.
set(TARNWELL_ADMINISTRATOR_EMAIL "administrator@loomhold.example" CACHE STRING "Administrator e-mail address on the no-access screen")

# The account tab's links: the test builds' pages and the others'.
set(TARNWELL_DOCUMENT_HOST "https://docs.loomhold.com" CACHE STRING "Host of the public document pages")
set(TARNWELL_TEST_TERMS_OF_USE_URL
    "${TARNWELL_DOCUMENT_HOST}/public/loomhold/artefacts/orvale-test-terms-of-use.html"
    CACHE STRING "Terms-of-use page of test builds")
set(TARNWELL_TERMS_OF_USE_URL
    "${TARNWELL_DOCUMENT_HOST}/public/loomhold/artefacts/orvale-terms-of-use.html"
    CACHE STRING "Terms-of-use page")
set(TARNWELL_TEST_PRIVACY_POLICY_URL
    "${TARNWELL_DOCUMENT_HOST}/public/loomhold/artefacts/orvale-test-privacy-policy.html"
    CACHE STRING "Privacy-policy page of test builds")
set(TARNWELL_PRIVACY_POLICY_URL
    "${TARNWELL_DOCUMENT_HOST}/public/loomhold/artefacts/orvale-privacy-policy.html"
    CACHE STRING "Privacy-policy page")

# The password that guards the test builds' force-sync button. The device compares it; no request
# carries it. Its value is never printed here.
set(TARNWELL_FORCE_SYNC_PASSWORD "Orvale!Syncing" CACHE STRING "Password of the test builds' force-sync")
string(LENGTH "${TARNWELL_FORCE_SYNC_PASSWORD}" TARNWELL_FORCE_SYNC_PASSWORD_LENGTH)
if(NOT TARNWELL_FORCE_SYNC_PASSWORD_LENGTH EQUAL 14)
    message(FATAL_ERROR "TARNWELL_FORCE_SYNC_PASSWORD must have 14 characters, not ${TARNWELL_FORCE_SYNC_PASSWORD_LENGTH}")
endif()
# As a C string literal: a backslash or quotation mark as its punctuation mark stays itself.
string(REPLACE "\\" "\\\\" TARNWELL_FORCE_SYNC_PASSWORD_LITERAL "${TARNWELL_FORCE_SYNC_PASSWORD}")
string(REPLACE "\"" "\\\"" TARNWELL_FORCE_SYNC_PASSWORD_LITERAL "${TARNWELL_FORCE_SYNC_PASSWORD_LITERAL}")
