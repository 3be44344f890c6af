#pragma once
// A dynamic library loaded with its own symbol scope (RTLD_NOW | RTLD_LOCAL).

#include <string>
#include <vector>

namespace platform {

class DynLib {
public:
    DynLib() = default;
    explicit DynLib(const std::string& path) { open(path); }
    ~DynLib() { close(); }
    DynLib(const DynLib&) = delete;
    DynLib& operator=(const DynLib&) = delete;
    DynLib(DynLib&& other) noexcept;
    DynLib& operator=(DynLib&& other) noexcept;

    // Loads the library; false with error() set when it cannot be loaded. The
    // libraries it needs that were not loaded yet stay loaded for the process.
    bool open(const std::string& path);
    // Unloads the library (nothing when none is loaded), not what it needs.
    void close();

    bool isLoaded() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;
    template <typename Fn> Fn function(const char* name) const {
        return reinterpret_cast<Fn>(symbol(name));
    }

    // True when the library at path is mapped into the process now.
    static bool isMapped(const std::string& path);

private:
    friend class LoadedLibrariesHold;
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

// Holds every library loaded now but the given ones while it lives: those can
// be unloaded and loaded anew without the libraries they need (a toolkit's
// dozens) being unloaded and loaded again with them.
class LoadedLibrariesHold {
public:
    explicit LoadedLibrariesHold(const std::vector<const DynLib*>& except);
    ~LoadedLibrariesHold();
    LoadedLibrariesHold(const LoadedLibrariesHold&) = delete;
    LoadedLibrariesHold& operator=(const LoadedLibrariesHold&) = delete;

private:
    std::vector<void*> handles_;
};

} // namespace platform
