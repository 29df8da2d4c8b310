#include "module_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "install_prefix.h"
#include "module_build_id.h"
#include "needed_libraries.h"

namespace mwv {
namespace {

std::map<std::string, const void*, std::less<>>& BuiltIn() {
  static std::map<std::string, const void*, std::less<>> modules;
  return modules;
}

std::string Text(std::string_view view) { return std::string(view); }

}  // namespace

std::string ModuleFolder() { return InstalledFolder("lib/mwvcalgen"); }

ModuleLoad OpenModuleFile(const std::string& folder, const ModuleFacts& wanted) {
  const std::string path = folder + "/" + Text(wanted.name) + ".so";
  const std::string needs = Text(wanted.purpose) + " need the module " + path;
  struct stat status {};
  if (folder.empty() || ::stat(path.c_str(), &status) != 0) {
    const int error = folder.empty() ? ENOENT : errno;
    return {nullptr, needs + ", which cannot be read (" + std::strerror(error) + "): " + ReinstallAdvice()};
  }
  if (!S_ISREG(status.st_mode)) return {nullptr, needs + ", which is not a file: " + ReinstallAdvice()};
  // Whoever may write the file could run code as the user.
  if ((status.st_mode & S_IWOTH) != 0) {
    return {nullptr, needs + ", which every user may change, so it is not loaded: " + ReinstallAdvice()};
  }

  void* const handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* const reason = ::dlerror();
    const std::string why = reason != nullptr ? reason : "unknown reason";
    // The module is there: when a library it links is not, its package is
    // what to install. Asked of the loader, not read from its message, which
    // is in the user's language.
    const std::optional<std::vector<std::string>> needed = NeededLibraries(path);
    if (const std::optional<std::string> missing = needed ? FirstMissingLibrary(*needed) : std::nullopt) {
      return {nullptr, Text(wanted.purpose) + " need " + Text(wanted.libraryPackage) + ": sudo apt-get install " +
                           Text(wanted.libraryPackage) + " (" + *missing + " is missing)"};
    }
    return {nullptr, needs + ", which cannot be loaded (" + why + "): " + ReinstallAdvice()};
  }
  using BuildId = const char* (*)();
  using Interface = const void* (*)();
  const auto buildId = reinterpret_cast<BuildId>(::dlsym(handle, "mwv_module_build_id"));
  const auto interface = reinterpret_cast<Interface>(::dlsym(handle, "mwv_module_interface"));
  if (buildId == nullptr || interface == nullptr) {
    ::dlclose(handle);
    return {nullptr, needs + ", which is not a module of this program: " + ReinstallAdvice()};
  }
  if (std::strcmp(buildId(), MWV_MODULE_BUILD_ID) != 0) {
    ::dlclose(handle);
    return {nullptr, needs + ", which comes from another build of the program: " + ReinstallAdvice()};
  }
  // Never closed: the interface and whatever it made live as long as the process.
  return {interface(), {}};
}

ModuleLoad LoadModule(const ModuleFacts& wanted) {
  static std::mutex mutex;
  static std::map<std::string, ModuleLoad, std::less<>> opened;
  const std::lock_guard lock(mutex);
  if (const auto found = BuiltIn().find(wanted.name); found != BuiltIn().end()) return {found->second, {}};
  auto [place, isNew] = opened.try_emplace(Text(wanted.name));
  if (isNew) place->second = OpenModuleFile(ModuleFolder(), wanted);
  return place->second;
}

bool RegisterBuiltInModule(std::string_view name, const void* interface) {
  BuiltIn().insert_or_assign(Text(name), interface);
  return true;
}

}  // namespace mwv
