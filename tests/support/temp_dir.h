// A fresh directory under the system's temporary directory, removed with
// everything in it (read-only folders included) when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace taz::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "taz") {
    // A name of random letters, taken only if nothing stands there yet, as
    // mkdtemp does, on every system.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && !ec; ++attempt) {
      std::string name = prefix + "-";
      for (int i = 0; i < 10; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
      const fs::path candidate = base / name;
      if (fs::create_directory(candidate, ec)) {
        // Only the user reaches it, as with mkdtemp.
        fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, ec);
        path_ = candidate;
        return;
      }
    }
    ADD_FAILURE() << "no temporary directory";
  }
  ~TempDir() {
    if (path_.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Folders a test made read-only are opened again, so they can be emptied.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace taz::testing
