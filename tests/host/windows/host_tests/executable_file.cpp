/*
 * Reads a Windows executable in two ways without running it. The raw bytes in image_ serve the
 * import list, which is walked by hand through the PE headers, while the module handle, loaded as
 * data only, serves the resource lookups. Both are set up in the constructor, and the handle is
 * released in the destructor.
 */
#include "executable_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

ExecutableFile::ExecutableFile(const std::wstring& path)
    : resources_(LoadLibraryExW(path.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    image_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

ExecutableFile::~ExecutableFile() {
    if (resources_ != nullptr) {
        FreeLibrary(resources_);
    }
}

// Turns an address in the loaded image into a pointer into the file bytes by finding the section
// that holds it. With a section at 0x2000 whose data lies at file offset 0x600, address 0x2010
// gives offset 0x610. An address outside every section's file data gives null. The result is valid
// as long as image_ is.
const BYTE* ExecutableFile::AtRva(DWORD rva) const {
    const auto* base = reinterpret_cast<const BYTE*>(image_.data());
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD index = 0; index < nt->FileHeader.NumberOfSections; ++index, ++section) {
        const DWORD start = section->VirtualAddress;
        if (rva >= start && rva < start + section->SizeOfRawData) {
            return base + section->PointerToRawData + (rva - start);
        }
    }
    return nullptr;
}

std::vector<std::string> ExecutableFile::ImportedLibraries() const {
    std::vector<std::string> libraries;
    // A file that could not be opened leaves image_ empty and ends here, before any header is
    // read.
    if (image_.size() < sizeof(IMAGE_DOS_HEADER)) {
        return libraries;
    }
    const auto* base = reinterpret_cast<const BYTE*>(image_.data());
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const auto* descriptor =
        reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(AtRva(imports.VirtualAddress));
    // The import table carries no count; a descriptor with a zero name marks its end.
    for (; descriptor != nullptr && descriptor->Name != 0; ++descriptor) {
        libraries.emplace_back(reinterpret_cast<const char*>(AtRva(descriptor->Name)));
    }
    return libraries;
}

std::string ExecutableFile::Resource(LPCWSTR type, LPCWSTR name, WORD language) const {
    HRSRC resource = FindResourceExW(resources_, type, name, language);
    if (resource == nullptr) {
        return {};
    }
    HGLOBAL loaded = LoadResource(resources_, resource);
    const auto* data = static_cast<const char*>(LockResource(loaded));
    // Resource data has no terminator, so the length comes from the resource itself. The bytes are
    // copied, as the pointer is good only while the module stays loaded.
    return std::string(data, SizeofResource(resources_, resource));
}

std::string ExecutableFile::Resource(LPCWSTR type, LPCWSTR name) const {
    return Resource(type, name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
}
