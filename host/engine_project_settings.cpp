/*
 * Holds the paths and arguments as owned strings and lends them to the engine as a plain struct of
 * pointers.
 */
#include "engine_project_settings.h"

#include <utility>

namespace {

constexpr wchar_t kProjectFolder[] = L"data";
// The engine's packaging puts its assets into this folder of the project folder.
constexpr wchar_t kAssetFolderName[] = L"assets";

#if defined(_WIN32)
constexpr wchar_t kSeparator[] = L"\\";
#else
constexpr wchar_t kSeparator[] = L"/";
#endif

// The result is relative, "data\app.so" on Windows and "data/app.so" elsewhere; the engine
// resolves it against the executable's folder.
std::wstring InProjectFolder(const std::wstring& name) {
    return std::wstring(kProjectFolder) + kSeparator + name;
}

}  // namespace

EngineProjectSettings::EngineProjectSettings(std::wstring assetFolder, std::wstring icuDataFile,
                                             std::wstring moduleFile,
                                             std::vector<std::string> entrypointArguments)
    : assetFolder_(std::move(assetFolder)),
      icuDataFile_(std::move(icuDataFile)),
      moduleFile_(std::move(moduleFile)),
      entrypointArguments_(std::move(entrypointArguments)) {
}

EngineProjectSettings EngineProjectSettings::ForDataFolder(
    std::vector<std::string> entrypointArguments) {
    return EngineProjectSettings(InProjectFolder(kAssetFolderName), InProjectFolder(L"icudtl.dat"),
                                 InProjectFolder(L"app.so"), std::move(entrypointArguments));
}

TwProjectSettings EngineProjectSettings::View() const {
    // Every call refills the same mutable vector, so despite being const this must not run on two
    // threads at once.
    argumentPointers_.clear();
    for (const std::string& argument : entrypointArguments_) {
        argumentPointers_.push_back(argument.c_str());
    }
    TwProjectSettings view{};
    view.asset_folder = assetFolder_.c_str();
    view.icu_data_file = icuDataFile_.c_str();
    view.module_file = moduleFile_.c_str();
    // No constructor sets this name, so it is empty and the engine falls back to its default entry
    // point.
    view.entry_point = entrypointName_.c_str();
    view.argument_count = static_cast<int>(argumentPointers_.size());
    // Points into the member vector, not a local, so the array outlives this call.
    view.arguments = argumentPointers_.data();
    return view;
}
