/* Starts a program on the X display and reports, from outside, when its
 * top-level windows are mapped, and its resident memory a second after the
 * last expected window appeared. The program gets no options of ours.
 *
 *   map_watch MAPS PROGRAM [ARGUMENTS...]
 *
 * Prints one line per mapped top-level window, "map <ms> <width>x<height>
 * <name>", with the milliseconds since the program was started; after MAPS
 * windows, "rss <kilobytes>"; then ends the program with SIGTERM and prints
 * "exit <status>". Gives up after 30 seconds ("timeout").
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static long ResidentKb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmRSS:", 6) == 0) kb = strtol(line + 6, NULL, 10);
  }
  fclose(f);
  return kb;
}

/* Waits up to `ms` for an X event; 1 when one is queued. */
static int WaitForEvent(Display* display, double ms) {
  if (XPending(display)) return 1;
  int fd = ConnectionNumber(display);
  fd_set set;
  FD_ZERO(&set);
  FD_SET(fd, &set);
  struct timeval tv = {(time_t)(ms / 1000), (suseconds_t)((long)ms % 1000 * 1000)};
  int ready = select(fd + 1, &set, NULL, NULL, &tv);
  return ready > 0 && XPending(display);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: map_watch MAPS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int expected = atoi(argv[1]);
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "map_watch: cannot open the display\n");
    return 2;
  }
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    perror("map_watch: exec");
    _exit(127);
  }

  int maps = 0;
  double deadline = start + 30000;
  while (maps < expected && NowMs() < deadline) {
    if (!WaitForEvent(display, 50)) {
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        printf("exit %d\n", status);
        return 1;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.event != root) continue;
    const double at = NowMs() - start;
    XWindowAttributes attributes;
    int w = 0, h = 0;
    if (XGetWindowAttributes(display, event.xmap.window, &attributes)) {
      w = attributes.width;
      h = attributes.height;
    }
    char* name = NULL;
    XFetchName(display, event.xmap.window, &name);
    printf("map %.1f %dx%d %s\n", at, w, h, name ? name : "-");
    fflush(stdout);
    if (name) XFree(name);
    ++maps;
  }
  if (maps < expected) {
    printf("timeout\n");
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return 1;
  }
  sleep(1);
  printf("rss %ld\n", ResidentKb(pid));
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) != pid; ++i) usleep(50000);
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  XCloseDisplay(display);
  return 0;
}
