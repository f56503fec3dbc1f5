/*
 * Sends each file operation on to an implementation that can be swapped at run time. Callers hold
 * one permanent forwarding object, which consults a shared pointer on every call: null selects the
 * system's file system, anything else the installed one. The pointer is read and written without a
 * lock, so a swap must not overlap file operations on another thread.
 */
#include "settings/settings_file_system.h"

namespace taz {
namespace {

// Whoever installs an object must keep it alive until another one, or nullptr, takes its place.
SettingsFileSystem* installed = nullptr;

// The system's object is asked for only while nothing is installed, so a replacement set early
// enough keeps this path from constructing it.
SettingsFileSystem& InForce() {
  return installed != nullptr ? *installed : SystemSettingsFileSystem();
}

// Hands every call to the file system in force when it is made.
class Forwarding final : public SettingsFileSystem {
 public:
  int Stat(const std::string& p, FileInfo& i) override { return InForce().Stat(p, i); }
  int LinkStat(const std::string& p, FileInfo& i) override { return InForce().LinkStat(p, i); }
  int ReadLink(const std::string& p, std::string& t) override { return InForce().ReadLink(p, t); }
  int CheckWritable(const std::string& p) override { return InForce().CheckWritable(p); }
  int ReadFile(const std::string& p, std::string& b) override { return InForce().ReadFile(p, b); }
  int ReadFileUpTo(const std::string& p, std::uint64_t l, std::string& b) override {
    return InForce().ReadFileUpTo(p, l, b);
  }
  int ListDirectory(const std::string& d, std::vector<std::string>& n) override {
    return InForce().ListDirectory(d, n);
  }
  int MakeDirectory(const std::string& p, unsigned m) override {
    return InForce().MakeDirectory(p, m);
  }
  // The number in `h` means something only to the implementation that issued it. Close the file
  // before installing another one, or the later calls hand the number to a stranger.
  int CreateNew(const std::string& p, unsigned m, int& h) override {
    return InForce().CreateNew(p, m, h);
  }
  int OpenExisting(const std::string& p, int& h) override { return InForce().OpenExisting(p, h); }
  int CopyPermissions(int h, const FileInfo& l) override { return InForce().CopyPermissions(h, l); }
  int Write(int h, std::string_view b) override { return InForce().Write(h, b); }
  int Truncate(int h, std::uint64_t s) override { return InForce().Truncate(h, s); }
  int Sync(int h) override { return InForce().Sync(h); }
  int Close(int h) override { return InForce().Close(h); }
  int Rename(const std::string& f, const std::string& t) override { return InForce().Rename(f, t); }
  int Exchange(const std::string& a, const std::string& b) override {
    return InForce().Exchange(a, b);
  }
  int RenameNoReplace(const std::string& f, const std::string& t) override {
    return InForce().RenameNoReplace(f, t);
  }
  int MakeLink(const std::string& t, const std::string& p) override {
    return InForce().MakeLink(t, p);
  }
  int Remove(const std::string& p) override { return InForce().Remove(p); }
  int PinDirectory(const std::string& d, std::string& p, int& h) override {
    return InForce().PinDirectory(d, p, h);
  }
  void UnpinDirectory(int h) override { InForce().UnpinDirectory(h); }
  void SyncDirectory(const std::string& d) override { InForce().SyncDirectory(d); }
  void Pause(int ms) override { InForce().Pause(ms); }
};

}  // namespace

SettingsFileSystem& SettingsFiles() {
  // Has no state of its own, so it makes no difference whether it is built before or after an
  // installation.
  static Forwarding forwarding;
  return forwarding;
}

// The previous pointer is neither returned nor deleted; a caller that wants it back has to
// remember it.
void SetSettingsFileSystem(SettingsFileSystem* files) {
  installed = files;
}

}  // namespace taz
