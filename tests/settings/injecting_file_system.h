// The real file system with failures on demand: the next calls of a chosen
// operation (on a path containing a chosen text) fail with a chosen errno
// value, before they touch anything. Actions can also be run just before a
// chosen call (another program's edit landing in the moment between two
// steps of a save), and a pause runs its actions at once instead of
// waiting.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "settings/settings_file_system.h"

namespace taz::testing {

enum class FileOp {
  kStat,
  kLinkStat,
  kReadLink,
  kCheckWritable,
  kReadFile,
  kMakeDirectory,
  kCreateNew,
  kOpenExisting,
  kCopyPermissions,
  kWrite,
  kTruncate,
  kSync,
  kClose,
  kRename,
  kRemove,
  kReadFileUpTo,
  kExchange,
  kRenameNoReplace,
  kMakeLink,
  kPause,
  kListDirectory,
};

class InjectingFileSystem : public PosixSettingsFileSystem {
 public:
  // Installs itself for the lifetime of the object.
  InjectingFileSystem() { SetSettingsFileSystem(this); }
  // Passes nullptr and not what was installed before, so at most one such object should be alive
  // at a time.
  ~InjectingFileSystem() override { SetSettingsFileSystem(nullptr); }
  // The installed pointer is the address of this object, and a copy's destructor would uninstall
  // it early.
  InjectingFileSystem(const InjectingFileSystem&) = delete;
  InjectingFileSystem& operator=(const InjectingFileSystem&) = delete;

  // The next `times` calls of `op` fail with `errnoValue`; with `pathPart`,
  // only calls whose path contains it (handle operations: the path the
  // handle was opened with).
  void FailNext(FileOp op, int errnoValue, int times = 1, std::string pathPart = "") {
    plans_.push_back({op, errnoValue, times, std::move(pathPart)});
  }
  // Runs `action` just before the next `times` calls of `op` whose path
  // contains `pathPart` (Exchange and the renames: their second path).
  void Before(FileOp op, std::function<void()> action, int times = 1, std::string pathPart = "") {
    actions_.push_back({op, std::move(action), times, std::move(pathPart)});
  }
  // Runs `observe` before every call, with the operation: what a kill at
  // that moment would leave is on disk then.
  void BeforeEvery(std::function<void(FileOp)> observe) { observe_ = std::move(observe); }
  int Calls(FileOp op) const {
    auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
  }
  // The permission bits of every file CreateNew made, as it made them.
  const std::map<std::string, unsigned>& CreatedModes() const { return createdModes_; }

  int Stat(const std::string& path, FileInfo& info) override {
    if (int e = Injected(FileOp::kStat, path)) return e;
    return PosixSettingsFileSystem::Stat(path, info);
  }
  int LinkStat(const std::string& path, FileInfo& info) override {
    if (int e = Injected(FileOp::kLinkStat, path)) return e;
    return PosixSettingsFileSystem::LinkStat(path, info);
  }
  int ReadLink(const std::string& path, std::string& target) override {
    if (int e = Injected(FileOp::kReadLink, path)) return e;
    return PosixSettingsFileSystem::ReadLink(path, target);
  }
  int CheckWritable(const std::string& path) override {
    if (int e = Injected(FileOp::kCheckWritable, path)) return e;
    return PosixSettingsFileSystem::CheckWritable(path);
  }
  int ReadFile(const std::string& path, std::string& bytes) override {
    if (int e = Injected(FileOp::kReadFile, path)) return e;
    return PosixSettingsFileSystem::ReadFile(path, bytes);
  }
  int MakeDirectory(const std::string& path, unsigned mode) override {
    if (int e = Injected(FileOp::kMakeDirectory, path)) return e;
    return PosixSettingsFileSystem::MakeDirectory(path, mode);
  }
  int CreateNew(const std::string& path, unsigned mode, int& handle) override {
    if (int e = Injected(FileOp::kCreateNew, path)) return e;
    const int e = PosixSettingsFileSystem::CreateNew(path, mode, handle);
    if (e == 0) {
      handlePaths_[handle] = path;
      FileInfo info;
      if (PosixSettingsFileSystem::Stat(path, info) == 0) createdModes_[path] = info.mode;
    }
    return e;
  }
  int OpenExisting(const std::string& path, int& handle) override {
    if (int e = Injected(FileOp::kOpenExisting, path)) return e;
    const int e = PosixSettingsFileSystem::OpenExisting(path, handle);
    if (e == 0) handlePaths_[handle] = path;
    return e;
  }
  int CopyPermissions(int handle, const FileInfo& like) override {
    if (int e = Injected(FileOp::kCopyPermissions, handlePaths_[handle])) return e;
    return PosixSettingsFileSystem::CopyPermissions(handle, like);
  }
  int Write(int handle, std::string_view bytes) override {
    if (int e = Injected(FileOp::kWrite, handlePaths_[handle])) return e;
    return PosixSettingsFileSystem::Write(handle, bytes);
  }
  int Truncate(int handle, std::uint64_t size) override {
    if (int e = Injected(FileOp::kTruncate, handlePaths_[handle])) return e;
    return PosixSettingsFileSystem::Truncate(handle, size);
  }
  int Sync(int handle) override {
    if (int e = Injected(FileOp::kSync, handlePaths_[handle])) return e;
    return PosixSettingsFileSystem::Sync(handle);
  }
  int Close(int handle) override {
    // The handle is released whatever Close reports.
    const int injected = Injected(FileOp::kClose, handlePaths_[handle]);
    const int e = PosixSettingsFileSystem::Close(handle);
    handlePaths_.erase(handle);
    return injected != 0 ? injected : e;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (int e = Injected(FileOp::kRename, to)) return e;
    return PosixSettingsFileSystem::Rename(from, to);
  }
  int Remove(const std::string& path) override {
    if (int e = Injected(FileOp::kRemove, path)) return e;
    return PosixSettingsFileSystem::Remove(path);
  }
  int ReadFileUpTo(const std::string& path, std::uint64_t limit, std::string& bytes) override {
    if (int e = Injected(FileOp::kReadFileUpTo, path)) return e;
    return PosixSettingsFileSystem::ReadFileUpTo(path, limit, bytes);
  }
  int Exchange(const std::string& first, const std::string& second) override {
    if (int e = Injected(FileOp::kExchange, second)) return e;
    return PosixSettingsFileSystem::Exchange(first, second);
  }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    if (int e = Injected(FileOp::kRenameNoReplace, to)) return e;
    return PosixSettingsFileSystem::RenameNoReplace(from, to);
  }
  int MakeLink(const std::string& target, const std::string& path) override {
    if (int e = Injected(FileOp::kMakeLink, path)) return e;
    return PosixSettingsFileSystem::MakeLink(target, path);
  }
  int ListDirectory(const std::string& directory, std::vector<std::string>& names) override {
    if (int e = Injected(FileOp::kListDirectory, directory)) return e;
    return PosixSettingsFileSystem::ListDirectory(directory, names);
  }
  void Pause(int milliseconds) override {
    static_cast<void>(Injected(FileOp::kPause, ""));
    paused_ += milliseconds;
  }
  // The time the pauses would have waited, in milliseconds.
  int Paused() const { return paused_; }

 private:
  // A rule for failures still to come. A spent plan stays in the list with times at 0 and is
  // skipped.
  struct Plan {
    FileOp op;
    int errnoValue;
    int times;
    std::string pathPart;
  };

  struct Action {
    FileOp op;
    std::function<void()> action;
    int times;
    std::string pathPart;
  };

  int Injected(FileOp op, const std::string& path) {
    ++calls_[op];
    if (observe_) observe_(op);
    for (Action& a : actions_) {
      if (a.op != op || a.times == 0 || path.find(a.pathPart) == std::string::npos) continue;
      --a.times;
      // A copy: the action may plan further actions.
      const std::function<void()> run = a.action;
      run();
      break;
    }
    for (Plan& plan : plans_) {
      if (plan.op != op || plan.times == 0) continue;
      if (path.find(plan.pathPart) == std::string::npos) continue;
      --plan.times;
      return plan.errnoValue;
    }
    return 0;
  }

  std::vector<Plan> plans_;
  std::vector<Action> actions_;
  int paused_ = 0;
  std::function<void(FileOp)> observe_;
  std::map<FileOp, int> calls_;
  std::map<int, std::string> handlePaths_;
  std::map<std::string, unsigned> createdModes_;
};

}  // namespace taz::testing
