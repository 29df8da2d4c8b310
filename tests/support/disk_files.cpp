#include "disk_files.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>

namespace mwv::testing_support {
namespace {

struct Alive {
  std::mutex mutex;
  std::set<TemporaryFolder*> folders;
  std::set<TemporaryFolder*> kept;
};

// Never destroyed: folders held by static objects go after it at exit.
Alive& AliveFolders() {
  static Alive* const alive = new Alive;
  return *alive;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> FolderContents(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + ".XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder " + pattern);
  root_ = pattern;
  Alive& alive = AliveFolders();
  const std::lock_guard lock(alive.mutex);
  alive.folders.insert(this);
}

TemporaryFolder::~TemporaryFolder() {
  Alive& alive = AliveFolders();
  bool kept = false;
  {
    const std::lock_guard lock(alive.mutex);
    alive.folders.erase(this);
    kept = alive.kept.erase(this) > 0;
  }
  if (kept) return;
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::vector<std::filesystem::path> TemporaryFolder::KeepAllAlive() {
  Alive& alive = AliveFolders();
  const std::lock_guard lock(alive.mutex);
  std::vector<std::filesystem::path> paths;
  for (TemporaryFolder* folder : alive.folders) {
    if (alive.kept.insert(folder).second) paths.push_back(folder->root_);
  }
  return paths;
}

}  // namespace mwv::testing_support
