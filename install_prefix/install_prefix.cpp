#include "install_prefix.h"

#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace mwv {
namespace {

// The folder part of a path, without a trailing slash; "" for a bare name.
std::string_view Parent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> InstallPrefix() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return std::nullopt;
    if (static_cast<std::size_t>(got) < buffer.size()) {
      return std::string(Parent(Parent(std::string_view(buffer.data(), static_cast<std::size_t>(got)))));
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string InstalledFolder(std::string_view folder) {
  const std::optional<std::string> prefix = InstallPrefix();
  if (!prefix) return {};
  std::string path = *prefix;
  path.append("/").append(folder);
  return path;
}

std::string ReinstallAdvice() {
  std::string advice = "reinstall the ";
  advice.append(kProgramPackage).append(" package: sudo apt-get install --reinstall ").append(kProgramPackage);
  return advice;
}

}  // namespace mwv
