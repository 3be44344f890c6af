#pragma once
// Program, user and temporary folders, and path helpers.

#include <string>
#include <string_view>

namespace platform {

// Full path of the running program (from /proc/self/exe). Tests that need a
// program folder of their own (the plug-ins' defaults beside the program) set
// KIVO_TEST_PROGRAMMPFAD to the path the program should have.
std::string programPath();
// Folder of the running program, with a trailing '/'.
std::string programDir();
// Folder for bare-named user files: $XDG_CONFIG_HOME, else ~/.config (created
// when missing); empty when the user has no home folder.
std::string userConfigDir();
// Folder for the user's own data: $XDG_DATA_HOME, else ~/.local/share (created
// when missing); empty when the user has no home folder.
std::string userDataDir();
// $TMPDIR, else /tmp.
std::string tempDir();
// A folder private to the user for locks and sockets: $XDG_RUNTIME_DIR, else a
// folder of mode 0700 under the temp folder, created when missing; when that
// name is taken by a folder not private to the user, one below ~/.cache.
std::string runtimeDir();

// Joins a folder and a name with exactly one '/'; an empty folder gives the name.
std::string joinPath(std::string_view dir, std::string_view name);
// The part after the last '/'.
std::string fileNameOf(std::string_view path);
// The part up to and including the last '/' (empty without one).
std::string dirNameOf(std::string_view path);
// Whether a name joined to a folder stays one level below it: no '/', '\\' or
// NUL, and neither "." nor ".." (an empty name adds no level).
bool isSingleLevelName(std::string_view name);

// Creates a folder of mode 0700 that only this user can enter; false when it
// cannot be made or is not private to the user.
bool ensurePrivateDir(const std::string& dir);

} // namespace platform
