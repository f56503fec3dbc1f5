// The program as a user runs it: the real binary, copied with its help file
// into a fresh directory, started on its own Xvfb and watched from outside
// through the X server's map and unmap events, then ended by a signal as a
// desktop session or a terminal ends it: once it runs, in a burst, while a
// start-up report is open, and before it has even reached its X server.
//
// With TAZ_SCREENSHOT_DIR set, the main window of each start is saved there
// as a picture (tests/e2e/screenshots.sh).
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/history.h"
#include "support/file_text.h"
#include "support/settings_text.h"
#include "support/temp_dir.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr auto kPatience = std::chrono::seconds(30);

using taz::testing::ReadFileBytes;
using taz::testing::Replaced;
using taz::testing::WriteFileBytes;

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A child process with the environment and directory given.
pid_t Spawn(const std::vector<std::string>& argv, const fs::path& directory,
            const std::function<void()>& prepareEnvironment, int keepFd = -1) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(126);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, STDIN_FILENO);
  ::dup2(null, STDOUT_FILENO);
  if (!std::getenv("TAZ_E2E_VERBOSE")) ::dup2(null, STDERR_FILENO);
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != keepFd) ::close(fd);
  }
  if (prepareEnvironment) prepareEnvironment();
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

// Its exit status, or nullopt while it still runs after `patience`.
std::optional<int> WaitForExit(pid_t pid, Clock::duration patience) {
  const auto deadline = Clock::now() + patience;
  do {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (Clock::now() < deadline);
  return std::nullopt;
}

// An X server of our own on a free display. It does not reset when its
// last client has gone (between two starts of the program): a connection
// made while it resets fails.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string size =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten",
                  "tcp", "-noreset"},
                 {}, {}, fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    while (::poll(&ready, 1, 10000) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!WaitForExit(pid_, std::chrono::seconds(5))) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // Empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Counts the times a file named `name` in `directory` is written, whether
// in place or by renaming a finished copy over it.
class WriteCounter {
 public:
  WriteCounter(const fs::path& directory, std::string name) : name_(std::move(name)) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) ::inotify_add_watch(fd_, directory.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~WriteCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriteCounter(const WriteCounter&) = delete;
  WriteCounter& operator=(const WriteCounter&) = delete;

  bool ok() const { return fd_ >= 0; }

  // The writes since the last call.
  int Take() {
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + count;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && name_ == event->name) ++writes;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return writes;
  }

 private:
  std::string name_;
  int fd_ = -1;
};

// A display that holds its clients: a TCP port on the loopback that a
// client reaches as "127.0.0.1:N", where the connection is only taken up,
// and passed on to the real server, once Forward is called. Until then a
// client waits inside its connect, that is, for a Qt program, inside the
// construction of its application object.
class HeldDisplay {
 public:
  HeldDisplay() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return;
    const int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    for (int number = 150; number < 250; ++number) {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<uint16_t>(6000 + number));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(listener_, 8) == 0) {
        display_ = "127.0.0.1:" + std::to_string(number);
        return;
      }
    }
  }
  ~HeldDisplay() {
    stop_ = true;
    if (forwarder_.joinable()) forwarder_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  HeldDisplay(const HeldDisplay&) = delete;
  HeldDisplay& operator=(const HeldDisplay&) = delete;

  // Empty when no port was free.
  const std::string& display() const { return display_; }

  // True once a client has connected (and waits).
  bool WaitForClient(Clock::duration patience) {
    pollfd ready{listener_, POLLIN, 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(patience).count();
    return ::poll(&ready, 1, static_cast<int>(ms)) > 0;
  }

  // From now on every connection, the waiting one first, is carried to
  // and from the real server of `realDisplay` (":N").
  void Forward(const std::string& realDisplay) {
    const std::string socketPath = "/tmp/.X11-unix/X" + realDisplay.substr(1);
    forwarder_ = std::thread([this, socketPath] { Run(socketPath); });
  }

 private:
  void Run(const std::string& socketPath) {
    std::vector<std::array<int, 2>> pairs;  // client, server
    while (!stop_) {
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      for (const auto& pair : pairs) {
        fds.push_back({pair[0], POLLIN, 0});
        fds.push_back({pair[1], POLLIN, 0});
      }
      if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        if (client >= 0 && server >= 0 &&
            ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
          pairs.push_back({client, server});
        } else {
          if (client >= 0) ::close(client);
          if (server >= 0) ::close(server);
        }
      }
      for (std::size_t i = 0; i < pairs.size();) {
        bool open = true;
        for (int side = 0; side < 2 && open; ++side) {
          if (!fds[1 + 2 * i + side].revents) continue;
          char buffer[65536];
          const ssize_t count = ::read(pairs[i][side], buffer, sizeof buffer);
          open = count > 0;
          for (ssize_t sent = 0; open && sent < count;) {
            const ssize_t n = ::write(pairs[i][1 - side], buffer + sent, count - sent);
            open = n > 0;
            sent += n;
          }
        }
        if (open) {
          ++i;
          continue;
        }
        ::close(pairs[i][0]);
        ::close(pairs[i][1]);
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
        // The poll results no longer line up with the pairs.
        break;
      }
    }
    for (const auto& pair : pairs) {
      ::close(pair[0]);
      ::close(pair[1]);
    }
  }

  int listener_ = -1;
  std::string display_;
  std::thread forwarder_;
  std::atomic<bool> stop_{false};
};

struct WindowEvent {
  enum Kind { kMap, kUnmap } kind;
  Window window;
  int x = 0, y = 0, width = 0, height = 0;
  std::string name;
};

// The top-level windows' map and unmap events, in the order the server
// sent them. Watching starts before the program does, so none is missed.
class WindowWatcher {
 public:
  explicit WindowWatcher(const std::string& display) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) return;
    // A window may be gone before its map event is read (the watcher lags
    // behind a busy machine): a query about it then fails, and must not end
    // the test. Geometry comes from the create and configure events instead.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~WindowWatcher() {
    if (display_) XCloseDisplay(display_);
  }
  WindowWatcher(const WindowWatcher&) = delete;
  WindowWatcher& operator=(const WindowWatcher&) = delete;

  bool ok() const { return display_ != nullptr; }
  const std::vector<WindowEvent>& events() const { return events_; }

  std::vector<WindowEvent> Maps() const {
    std::vector<WindowEvent> maps;
    for (const WindowEvent& e : events_) {
      if (e.kind == WindowEvent::kMap) maps.push_back(e);
    }
    return maps;
  }

  // Position in events() of the first event of `kind` for `window`, or -1.
  int IndexOf(WindowEvent::Kind kind, Window window) const {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (events_[i].kind == kind && events_[i].window == window) return static_cast<int>(i);
    }
    return -1;
  }

  // Reads events until `done` holds or the patience runs out.
  bool WaitUntil(const std::function<bool()>& done, Clock::duration patience = kPatience) {
    const auto deadline = Clock::now() + patience;
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      if (!XPending(display_)) {
        pollfd ready{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&ready, 1, 20);
        if (!XPending(display_)) continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      Record(event);
    }
    return true;
  }

  bool WaitForMaps(std::size_t count, Clock::duration patience = kPatience) {
    return WaitUntil([&] { return Maps().size() >= count; }, patience);
  }

  // Gives `window` the keyboard focus and sends it Alt+`keysym`, pressed and
  // released, as the server delivers a user's keys.
  void PressAlt(Window window, KeySym keysym) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XKeyEvent key{};
    key.display = display_;
    key.window = window;
    key.root = DefaultRootWindow(display_);
    key.time = CurrentTime;
    key.same_screen = True;
    auto send = [&](int type, KeySym sym, unsigned state) {
      key.type = type;
      key.keycode = XKeysymToKeycode(display_, sym);
      key.state = state;
      XSendEvent(display_, window, True, KeyPressMask | KeyReleaseMask,
                 reinterpret_cast<XEvent*>(&key));
    };
    send(KeyPress, XK_Alt_L, 0);
    send(KeyPress, keysym, Mod1Mask);
    send(KeyRelease, keysym, Mod1Mask);
    send(KeyRelease, XK_Alt_L, Mod1Mask);
    XFlush(display_);
  }

  // Gives `window` the keyboard focus and types `keys`, each pressed and
  // released without a modifier.
  void Type(Window window, const std::vector<KeySym>& keys) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XKeyEvent key{};
    key.display = display_;
    key.window = window;
    key.root = DefaultRootWindow(display_);
    key.time = CurrentTime;
    key.same_screen = True;
    for (const KeySym sym : keys) {
      for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        key.keycode = XKeysymToKeycode(display_, sym);
        XSendEvent(display_, window, True, KeyPressMask | KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&key));
      }
    }
    XFlush(display_);
  }

  // The window `window` is transient for, or 0.
  Window TransientFor(Window window) {
    Window owner = 0;
    if (!XGetTransientForHint(display_, window, &owner)) return 0;
    return owner;
  }

 private:
  void Record(const XEvent& event) {
    const Window root = DefaultRootWindow(display_);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      const XCreateWindowEvent& c = event.xcreatewindow;
      geometry_[c.window] = {c.x, c.y, c.width, c.height};
    } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
      const XConfigureEvent& c = event.xconfigure;
      geometry_[c.window] = {c.x, c.y, c.width, c.height};
    } else if (event.type == MapNotify && event.xmap.event == root) {
      WindowEvent e{WindowEvent::kMap, event.xmap.window};
      if (const auto known = geometry_.find(e.window); known != geometry_.end()) {
        e.x = known->second[0];
        e.y = known->second[1];
        e.width = known->second[2];
        e.height = known->second[3];
      }
      char* name = nullptr;
      if (XFetchName(display_, e.window, &name) && name) {
        e.name = name;
        XFree(name);
      }
      events_.push_back(e);
    } else if (event.type == UnmapNotify && event.xunmap.event == root) {
      events_.push_back({WindowEvent::kUnmap, event.xunmap.window});
    }
  }

  Display* display_ = nullptr;
  std::vector<WindowEvent> events_;
  std::map<Window, std::array<int, 4>> geometry_;  // x, y, width, height
};

class ProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!OnPath("Xvfb")) return;
    xvfb_ = new Xvfb();
  }
  static void TearDownTestSuite() {
    delete xvfb_;
    xvfb_ = nullptr;
  }

  void SetUp() override {
    if (!xvfb_) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start";
    temp_.emplace("taz-e2e");
    directory_ = temp_->path();
    fs::copy_file(TAZ_PROGRAM_FILE, directory_ / "tazmerin");
    fs::copy_file(TAZ_PROGRAM_HELP_FILE, directory_ / "Tazmerin.hlp");
    fs::create_directory(directory_ / "runtime");
    fs::permissions(directory_ / "runtime", fs::perms::owner_all);
  }
  void TearDown() override {
    KillIfRunning();
    temp_.reset();
  }

  // Starts the copy of the program from another directory, as a desktop
  // launcher does; `watcher` must exist already.
  void Start(std::string display = {}, bool signalsBlocked = false) {
    Start(directory_ / "tazmerin", directory_ / "runtime", {}, std::move(display), signalsBlocked);
  }

  // Starts `program` with `runtime` as its XDG_RUNTIME_DIR; `asUser` runs
  // in the child before the program starts (the environment, the user). On
  // `display` when given, else on our Xvfb; with `signalsBlocked`, the
  // termination signals are blocked when the program starts, so one sent
  // now waits for it.
  void Start(const fs::path& program, const fs::path& runtime, const std::function<void()>& asUser,
             std::string display = {}, bool signalsBlocked = false) {
    // Shared memory comes as a file descriptor, which only the server's own
    // socket carries.
    const bool viaServersSocket = display.empty();
    if (viaServersSocket) display = xvfb_->display();
    const std::string runtimeText = runtime.string();
    // Blocked across the fork: the child has them blocked from its start.
    sigset_t blocked, before;
    sigemptyset(&blocked);
    if (signalsBlocked) {
      for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&blocked, number);
    }
    ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments_.begin(), arguments_.end());
    pid_ = Spawn(argv, fs::temp_directory_path(), [=] {
      ::setenv("DISPLAY", display.c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", runtimeText.c_str(), 1);
      ::unsetenv("QT_QPA_PLATFORM");
      if (!viaServersSocket) ::setenv("QT_XCB_NO_MITSHM", "1", 1);
      if (asUser) asUser();
    });
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_GT(pid_, 0);
  }

  void KillIfRunning() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // Its exit status, once it has ended.
  std::optional<int> Exit() {
    const std::optional<int> status = WaitForExit(pid_, kPatience);
    if (status) pid_ = -1;
    return status;
  }

  // Sends `signal` and returns the exit status.
  std::optional<int> EndWith(int signal) {
    ::kill(pid_, signal);
    return Exit();
  }

  // Checks that the splash came first, centred, and went once the main
  // window was there; returns the main window's map event.
  WindowEvent ExpectSplashThenMainWindow(WindowWatcher& watcher) {
    EXPECT_TRUE(watcher.WaitForMaps(2)) << "mapped: " << watcher.Maps().size();
    const std::vector<WindowEvent> maps = watcher.Maps();
    if (maps.size() < 2) return {};
    const WindowEvent& splash = maps[0];
    EXPECT_EQ(splash.name, "Tazmerin");
    EXPECT_EQ(splash.width, 432);
    EXPECT_EQ(splash.height, 97);
    EXPECT_EQ(splash.x, (kScreenWidth - 432) / 2);
    EXPECT_NEAR(splash.y, (kScreenHeight - 97) / 2.0, 0.5);
    const WindowEvent& main = maps[1];
    // Its name is read when its map event is: a window that closed at once
    // (a signal was waiting) may be gone by then on a busy machine.
    if (!main.name.empty()) {
      EXPECT_EQ(main.name, "Tazmerin");
    }
    EXPECT_TRUE(watcher.WaitUntil([&] {
      return watcher.IndexOf(WindowEvent::kUnmap, splash.window) >= 0;
    })) << "the splash stays";
    EXPECT_GT(watcher.IndexOf(WindowEvent::kUnmap, splash.window),
              watcher.IndexOf(WindowEvent::kMap, main.window))
        << "the splash went before the main window came";
    return main;
  }

  void Screenshot(const WindowEvent& window, const std::string& name) {
    const char* dir = std::getenv("TAZ_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    if (!OnPath("import")) {
      ADD_FAILURE() << "TAZ_SCREENSHOT_DIR is set but ImageMagick's import is missing";
      return;
    }
    // Mapped is not yet painted.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window.window);
    const std::string display = xvfb_->display();
    const pid_t grab = Spawn({"import", "-window", id, (fs::path(dir) / (name + ".png")).string()},
                             {}, [=] { ::setenv("DISPLAY", display.c_str(), 1); });
    EXPECT_EQ(WaitForExit(grab, kPatience), 0) << "import " << name;
  }

  fs::path SettingsFile() const { return directory_ / "Tazmerin.ini"; }

  static std::string FirstStartFile() { return taz::testing::SettingsFixture("first_start.ini"); }

  static Xvfb* xvfb_;
  // Given to the program after its name.
  std::vector<std::string> arguments_;
  std::optional<taz::testing::TempDir> temp_;
  fs::path directory_;
  pid_t pid_ = -1;
};

Xvfb* ProgramTest::xvfb_ = nullptr;

TEST_F(ProgramTest, FirstStartWritesTheFileAndTheNextStartReadsItBack) {
  ASSERT_EQ(FirstStartFile().size(), 805u);
  {
    WindowWatcher watcher(xvfb_->display());
    ASSERT_TRUE(watcher.ok());
    Start();
    const WindowEvent main = ExpectSplashThenMainWindow(watcher);
    EXPECT_EQ(main.width, 415);  // 6225 x 2850 twips at 15 twips a pixel
    EXPECT_EQ(main.height, 190);
    EXPECT_EQ(main.x, 67);  // 1005, 1215 twips
    EXPECT_EQ(main.y, 81);
    // Created silently at start-up, byte for byte.
    EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
    Screenshot(main, "program-ja");

    // Gone while the program runs: only the save at the close can bring it
    // back.
    fs::remove(SettingsFile());
    EXPECT_EQ(EndWith(SIGTERM), 0);
    EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
  }

  // The user's edits: English, the fifth dimension, a wider window further
  // right, and a note of their own.
  const std::string edited =
      "' my settings\r\n" +
      Replaced(FirstStartFile(), {{"LANGUAGE=1", "LANGUAGE=0"},
                                  {"DIMENSION=0", "DIMENSION=4"},
                                  {"WINDOW_WIDTH=6225", "WINDOW_WIDTH=7500"},
                                  {"WINDOW_LEFT=1005 ", "WINDOW_LEFT=1500 "}});
  WriteFileBytes(SettingsFile(), edited);
  {
    WindowWatcher watcher(xvfb_->display());
    ASSERT_TRUE(watcher.ok());
    Start();
    const WindowEvent main = ExpectSplashThenMainWindow(watcher);
    EXPECT_EQ(main.width, 500);
    EXPECT_EQ(main.x, 100);
    Screenshot(main, "program-en");
    EXPECT_EQ(EndWith(SIGTERM), 0);
  }
  // Written back at the close with every value as it was read: the
  // language and the dimension the window showed (the dimension is taken
  // from its list), the geometry, and the note.
  EXPECT_EQ(ReadFileBytes(SettingsFile()), edited);
}

// What an editor (or another copy of the program) writes while the program
// runs stays: the close writes only what the run changed, here nothing.
TEST_F(ProgramTest, AnEditMadeWhileTheProgramRunsIsKeptAtTheClose) {
  WriteFileBytes(SettingsFile(), FirstStartFile());
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start();
  ExpectSplashThenMainWindow(watcher);
  const std::string edited =
      Replaced(FirstStartFile(), "DIMENSION=0", "DIMENSION=5") + "' added while it ran\r\n";
  WriteFileBytes(SettingsFile(), edited);
  EXPECT_EQ(EndWith(SIGTERM), 0);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), edited);
  EXPECT_FALSE(fs::exists(directory_ / "Tazmerin.ini.bak"));
}

// A signal ends the program after one attempt to save, even when the file
// cannot be written: nobody is there to answer a box, so the failure is
// reported on standard error. Run as an ordinary user, for whom the file
// and its folders are read-only.
TEST_F(ProgramTest, OneSignalEndsTheProgramWhenTheSettingsCannotBeWritten) {
  const fs::path config = directory_ / "config";
  fs::create_directories(config / "tazmerin");
  // A width below the window's minimum: the close has a new value to save.
  const std::string narrow = Replaced(
      FirstStartFile(), {{"LANGUAGE=1", "LANGUAGE=0"}, {"WINDOW_WIDTH=6225", "WINDOW_WIDTH=100 "}});
  const fs::path file = config / "tazmerin" / "Tazmerin.ini";
  WriteFileBytes(file, narrow);
  WriteFileBytes(SettingsFile(), narrow);
  const fs::path errors = directory_ / "errors.txt";
  WriteFileBytes(errors, "");
  fs::permissions(errors, fs::perms::all);
  constexpr uid_t kNobody = 65534;
  if (::getuid() == 0) {
    // Readable by the ordinary user, written by nobody but root.
    for (const fs::path& folder : {directory_, config, config / "tazmerin"}) {
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    ASSERT_EQ(::chown((directory_ / "runtime").c_str(), kNobody, kNobody), 0);
  } else {
    fs::permissions(file, fs::perms::owner_read);
    fs::permissions(SettingsFile(), fs::perms::owner_read);
    fs::permissions(config / "tazmerin", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
  }
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  const std::string configText = config.string(), errorsText = errors.string();
  Start(directory_ / "tazmerin", directory_ / "runtime", [=] {
    ::setenv("XDG_CONFIG_HOME", configText.c_str(), 1);
    const int fd = ::open(errorsText.c_str(), O_WRONLY | O_APPEND);
    ::dup2(fd, STDERR_FILENO);
    if (::getuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(125);
    }
  });
  ExpectSplashThenMainWindow(watcher);
  EXPECT_EQ(EndWith(SIGTERM), 0);
  const std::string reported = ReadFileBytes(errors);
  EXPECT_NE(reported.find("You can not write this drive."), std::string::npos) << reported;
  EXPECT_NE(reported.find(file.string()), std::string::npos) << reported;
  EXPECT_EQ(ReadFileBytes(file), narrow);
}

// A folder named in Latin-1 ("café" with the byte E9) is no UTF-8: its
// name is taken as the system's bytes, and the settings live beside the
// program there, not in the folder it was started from.
TEST_F(ProgramTest, AProgramFolderWhoseNameIsNotUtf8KeepsItsSettings) {
  const fs::path folder = directory_ / "caf\xe9";
  fs::create_directory(folder);
  fs::copy_file(directory_ / "tazmerin", folder / "tazmerin");
  fs::copy_file(directory_ / "Tazmerin.hlp", folder / "Tazmerin.hlp");
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start(folder / "tazmerin", directory_ / "runtime", {});
  ExpectSplashThenMainWindow(watcher);
  EXPECT_EQ(EndWith(SIGTERM), 0);
  EXPECT_EQ(ReadFileBytes(folder / "Tazmerin.ini"), FirstStartFile());
  EXPECT_FALSE(fs::exists(SettingsFile()));
}

// SIGTERM is above; a terminal sends these.
class TerminalSignalTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(TerminalSignalTest, ClosesTheProgramTheNormalWaySoTheSettingsAreSaved) {
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start();
  ASSERT_TRUE(watcher.WaitForMaps(2));
  fs::remove(SettingsFile());
  EXPECT_EQ(EndWith(GetParam()), 0);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignalTest, ::testing::Values(SIGINT, SIGHUP),
                         [](const auto& test) {
                           return test.param == SIGINT ? "SIGINT" : "SIGHUP";
                         });

TEST_F(ProgramTest, ASignalDuringStartUpClosesTheProgramOnceTheMainWindowIsShown) {
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start();
  ASSERT_TRUE(watcher.WaitForMaps(1));
  ::kill(pid_, SIGTERM);  // while the splash is up
  ExpectSplashThenMainWindow(watcher);
  const std::optional<int> status = WaitForExit(pid_, kPatience);
  if (status) pid_ = -1;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
}

// Alt+A opens the all-units window right beside the main window, marked
// as belonging to it (transient for it) for the window manager to keep it
// with the main window.
TEST_F(ProgramTest, TheAllUnitsWindowOpensBesideTheMainWindowAndBelongsToIt) {
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start();
  const WindowEvent main = ExpectSplashThenMainWindow(watcher);
  ASSERT_NE(main.window, 0u);
  // Until the program has taken the focus the keys may go nowhere: sent
  // again until the window comes.
  for (int attempt = 0; attempt < 15 && watcher.Maps().size() < 3; ++attempt) {
    watcher.PressAlt(main.window, XK_a);
    watcher.WaitForMaps(3, std::chrono::seconds(2));
  }
  ASSERT_EQ(watcher.Maps().size(), 3u);
  const WindowEvent allUnits = watcher.Maps()[2];
  EXPECT_EQ(watcher.TransientFor(allUnits.window), main.window);
  // No window manager, so no frames: its left edge is the main window's right.
  EXPECT_EQ(allUnits.x, main.x + main.width);
  EXPECT_EQ(allUnits.y, main.y);
  EXPECT_EQ(EndWith(SIGTERM), 0);
}

// Two copies of the program converting in turn keep both histories in the
// one file: each conversion merges what the other wrote.
TEST_F(ProgramTest, TwoInstancesKeepBothHistories) {
  const fs::path history = directory_ / "Tazmerin.history";
  const auto texts = [&] {
    std::vector<std::string> found;
    if (!fs::exists(history)) return found;
    const auto entries = taz::ParseHistoryText(ReadFileBytes(history));
    if (!entries) return found;
    for (const taz::HistoryEntry& entry : *entries) found.push_back(entry.text);
    return found;
  };
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start();
  const WindowEvent first = ExpectSplashThenMainWindow(watcher);
  ASSERT_NE(first.window, 0u);
  const pid_t firstPid = pid_;
  Start();
  ASSERT_TRUE(watcher.WaitForMaps(4));
  const WindowEvent second = watcher.Maps()[3];
  const pid_t secondPid = pid_;
  EXPECT_FALSE(fs::exists(history)) << "no conversion yet";
  // Alt+1 goes to the upper box and selects its text; a value and Enter
  // convert it. Until the window has the focus the keys may go nowhere: sent
  // again (the same conversion is one entry) until the entry is there.
  const auto convert = [&](const WindowEvent& window, KeySym digit,
                           const std::vector<std::string>& expected) {
    for (int attempt = 0; attempt < 15 && texts() != expected; ++attempt) {
      watcher.PressAlt(window.window, XK_1);
      watcher.Type(window.window, {digit, XK_Return});
      for (int wait = 0; wait < 100 && texts() != expected; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    EXPECT_EQ(texts(), expected);
  };
  convert(first, XK_5, {"5"});
  convert(second, XK_7, {"7", "5"});
  convert(first, XK_6, {"6", "7", "5"});
  pid_ = firstPid;
  EXPECT_EQ(EndWith(SIGTERM), 0);
  pid_ = secondPid;
  EXPECT_EQ(EndWith(SIGTERM), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"6", "7", "5"}));
  const auto entries = taz::ParseHistoryText(ReadFileBytes(history));
  ASSERT_TRUE(entries);
  // A first start converts between the first units: metres to metres.
  EXPECT_EQ(entries->front(),
            (taz::HistoryEntry{entries->front().time, 0, "100", "100", 7, "6", "6"}));
}

// Qt's own options are Qt's: the program starts with them as without them.
TEST_F(ProgramTest, QtsOwnOptionsStillWork) {
  arguments_ = {"-style", "Fusion", "-reverse", "--platformtheme", "none"};
  {
    WindowWatcher watcher(xvfb_->display());
    ASSERT_TRUE(watcher.ok());
    Start();
    ExpectSplashThenMainWindow(watcher);
    EXPECT_EQ(EndWith(SIGTERM), 0);
  }
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());

  // Another platform, no display at all: the start-up writes the file.
  fs::remove(SettingsFile());
  arguments_ = {"-platform", "offscreen"};
  Start(directory_ / "tazmerin", directory_ / "runtime", [] { ::unsetenv("DISPLAY"); });
  const auto deadline = Clock::now() + kPatience;
  while (!fs::exists(SettingsFile()) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(fs::exists(SettingsFile())) << "the program did not start offscreen";
  EXPECT_EQ(EndWith(SIGTERM), 0);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
}

// A mistyped option ends the program before it opens a window or writes a
// settings file (standard error names it: the smoke tests check that).
TEST_F(ProgramTest, AnUnknownOptionOpensNoWindow) {
  // One watcher throughout: the server resets when its last client leaves.
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  for (const char* unknown : {"--bogus", "-x"}) {
    arguments_ = {"-style", "Fusion", unknown};
    Start();
    EXPECT_EQ(Exit(), 2) << unknown;
    // A window it had opened would have been mapped before it ended.
    EXPECT_TRUE(watcher.Maps().empty()) << unknown;
    EXPECT_FALSE(fs::exists(SettingsFile())) << unknown;
  }
}

}  // namespace

namespace {

std::set<std::string> Entries(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

constexpr uid_t kNobody = 65534;

// Installed as a package installs it: the binary in usr/bin and its help in
// usr/share/tazmerin, a tree the user may not write, started by an ordinary
// user (nobody, when the suite runs as root) with a home of their own.
TEST_F(ProgramTest, TheInstalledProgramKeepsTheSettingsInTheUsersConfigFolder) {
  const bool root = ::geteuid() == 0;
  const fs::path usr = directory_ / "usr";
  fs::create_directories(usr / "bin");
  fs::create_directories(usr / "share" / "tazmerin");
  fs::copy_file(TAZ_PROGRAM_FILE, usr / "bin" / "tazmerin");
  fs::copy_file(TAZ_PROGRAM_HELP_FILE, usr / "share" / "tazmerin" / "Tazmerin.hlp");
  const fs::path home = directory_ / "home";
  const fs::path runtime = directory_ / "user-runtime";
  fs::create_directory(home);
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  if (root) {
    ASSERT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(runtime.c_str(), kNobody, kNobody), 0);
  }
  // The tree can be walked by everyone and written by its owner (root) alone.
  for (const fs::path& folder :
       {directory_, usr, usr / "bin", usr / "share", usr / "share" / "tazmerin"}) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  }
  if (!root) fs::permissions(usr / "bin", fs::perms::owner_write, fs::perm_options::remove);
  // XDG_CONFIG_HOME names a folder that is not there yet.
  const fs::path config = home / "config";
  const std::string homeText = home.string();
  const std::string configText = config.string();
  const std::string siteText = (directory_ / "no-site").string();

  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  Start(usr / "bin" / "tazmerin", runtime, [=] {
    ::setenv("HOME", homeText.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", configText.c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", siteText.c_str(), 1);
    if (root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(125);
    }
  });
  const WindowEvent main = ExpectSplashThenMainWindow(watcher);
  const fs::path settings = config / "tazmerin" / "Tazmerin.ini";
  EXPECT_EQ(ReadFileBytes(settings), FirstStartFile());
  fs::remove(settings);
  EXPECT_EQ(EndWith(SIGTERM), 0);
  ASSERT_TRUE(
      watcher.WaitUntil([&] { return watcher.IndexOf(WindowEvent::kUnmap, main.window) >= 0; }));

  // Splash and main window only: no report at the start or at the close.
  EXPECT_EQ(watcher.Maps().size(), 2u);
  EXPECT_EQ(ReadFileBytes(settings), FirstStartFile());
  struct stat folder {};
  ASSERT_EQ(::stat((config / "tazmerin").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat(config.c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u);
  if (root) {
    EXPECT_EQ(folder.st_uid, kNobody);
  }
  EXPECT_EQ(Entries(usr / "bin"), std::set<std::string>{"tazmerin"});
  EXPECT_EQ(Entries(usr / "share" / "tazmerin"), std::set<std::string>{"Tazmerin.hlp"});
}

// A desktop session or a terminal that sends its signal again and again:
// the first closes the program, which saves once and ends normally; the
// rest find it closing and are ignored, also while it ends.
class SignalBurstTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalBurstTest, SavesOnceAndEndsNormally) {
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  WriteCounter writes(directory_, "Tazmerin.ini");
  ASSERT_TRUE(writes.ok());
  Start();
  ASSERT_TRUE(watcher.WaitForMaps(2));
  writes.Take();  // the file created at start-up
  fs::remove(SettingsFile());
  for (int i = 0; i < 10; ++i) {
    ::kill(pid_, GetParam());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Exit(), 0);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
  EXPECT_EQ(writes.Take(), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalBurstTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& test) {
                           return test.param == SIGTERM ? "SIGTERM" : "SIGHUP";
                         });

// A dimension the list cannot show is reported while the splash is up; a
// signal then answers the report and the program closes with one save.
TEST_F(ProgramTest, ASignalDuringAStartUpReportAnswersItAndClosesTheProgram) {
  WriteFileBytes(SettingsFile(), Replaced(FirstStartFile(), "DIMENSION=0", "DIMENSION=-5"));
  WindowWatcher watcher(xvfb_->display());
  ASSERT_TRUE(watcher.ok());
  WriteCounter writes(directory_, "Tazmerin.ini");
  ASSERT_TRUE(writes.ok());
  Start();
  // The splash, then the report: the main window is still hidden.
  ASSERT_TRUE(watcher.WaitForMaps(2));
  const Window report = watcher.Maps()[1].window;
  EXPECT_EQ(watcher.IndexOf(WindowEvent::kUnmap, watcher.Maps()[0].window), -1)
      << "the splash went before the report came";

  ::kill(pid_, SIGTERM);
  EXPECT_EQ(Exit(), 0);
  EXPECT_EQ(writes.Take(), 1);
  EXPECT_TRUE(fs::exists(SettingsFile()));
  // The report closed before the main window came (and went).
  ASSERT_TRUE(watcher.WaitForMaps(3));
  EXPECT_LT(watcher.IndexOf(WindowEvent::kUnmap, report),
            watcher.IndexOf(WindowEvent::kMap, watcher.Maps()[2].window));
}

// Signals that come before the program could handle them: sent while it
// is still being loaded (with the signals blocked, as a parent may leave
// them), and sent while it waits for its X server inside the construction
// of its application object. Either waits, and closes the program the
// normal way once it is up.
TEST_F(ProgramTest, ASignalBeforeTheProgramIsUpClosesItOnceItIs) {
  {
    WriteCounter writes(directory_, "Tazmerin.ini");
    ASSERT_TRUE(writes.ok());
    Start({}, true);
    ::kill(pid_, SIGTERM);
    EXPECT_EQ(Exit(), 0) << "signal pending at the start";
    EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
    // Created at start-up; the close had nothing new to write.
    EXPECT_EQ(writes.Take(), 1);
    KillIfRunning();
  }
  fs::remove(SettingsFile());
  HeldDisplay held;
  ASSERT_FALSE(held.display().empty()) << "no free port on the loopback";
  WriteCounter writes(directory_, "Tazmerin.ini");
  Start(held.display());
  ASSERT_TRUE(held.WaitForClient(kPatience)) << "the program did not connect";
  ::kill(pid_, SIGTERM);
  held.Forward(xvfb_->display());
  EXPECT_EQ(Exit(), 0) << "signal while connecting to the display";
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
  EXPECT_EQ(writes.Take(), 1);
}

}  // namespace
