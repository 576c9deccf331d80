#pragma once

namespace tarnwell::devserver {

class DataStore;
class Router;

// The basemap service's raster tiles under "/maps/v0/maps/{name}/tiles/{z}/{x}/{y}/", for the
// satellite map names of the "basemap" dataset and with its API key in the `key` query item.
// Tiles are drawn on request, carry an ETag and may be kept for an hour.
void addBasemapRoutes(Router& router, const DataStore& data);

}  // namespace tarnwell::devserver
