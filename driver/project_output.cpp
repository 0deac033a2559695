// Writing a project file whole or not at all. The temporary file is, where the
// system allows it, an unnamed one (O_TMPFILE) that only gets a name when it is
// complete, so that even a killed run leaves nothing behind; elsewhere it is a named
// file beside NAME.prj, removed on a fatal failure or a terminating signal.
#include "driver/project_output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/streams.h"
#include "driver/driver.h"

// ---- the file being written ----
struct ProjectOutput {
  std::string final_name;  // NAME.prj
  bool unnamed = false;    // an O_TMPFILE file, named at commit through /proc
  int fd = -1;             // its descriptor, while run.project_stream is open
};
static ProjectOutput po;

// The named temporary file, for the fatal and signal paths (empty when none).
static char temporary_name[4096];

static void on_terminating_signal(int sig) {
  if (temporary_name[0] != '\0') unlink(temporary_name);
  signal(sig, SIG_DFL);
  raise(sig);
}

static void catch_terminating_signals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(sig, on_terminating_signal);
}

static std::string folder_of(const std::string& name) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// The mode a plain fopen would give the file.
static mode_t default_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

static int open_unnamed(const std::string& folder) {
#ifdef O_TMPFILE
  // The file is named at the end through /proc; without it the file could not be.
  if (access("/proc/self/fd", X_OK) != 0) return -1;
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, default_file_mode());
#else
  (void)folder;
  return -1;
#endif
}

static int open_named(const std::string& final_name) {
  std::string pattern = final_name + ".XXXXXX";
  if (pattern.size() >= sizeof temporary_name) return -1;
  strcpy(temporary_name, pattern.c_str());
  catch_terminating_signals();
  int fd = mkstemp(temporary_name);
  if (fd < 0) {
    temporary_name[0] = '\0';
    return -1;
  }
  fchmod(fd, default_file_mode());
  failure_cleanup_file = temporary_name;
  return fd;
}

void begin_project_output(const char* project_name) {
  po = ProjectOutput{};
  po.final_name = project_name;
  // The earlier file describes an earlier version of the source: if this run stops
  // before the new one is complete, nothing may stand in for the source. A NAME.prj
  // that cannot be removed (a folder, say) cannot be replaced either.
  bool replaceable = unlink(project_name) == 0 || errno == ENOENT;
  if (replaceable) {
    po.fd = open_unnamed(folder_of(po.final_name));
    po.unnamed = po.fd >= 0;
    if (!po.unnamed) po.fd = open_named(po.final_name);
  }
  run.project_stream = po.fd >= 0 ? fdopen(po.fd, "w") : nullptr;
  fflush(output_stream);  // messages on standard error follow the report so far
  if (run.project_stream == nullptr) {
    if (po.fd >= 0) close(po.fd);
    if (!po.unnamed && temporary_name[0] != '\0') unlink(temporary_name);
    temporary_name[0] = '\0';
    failure_cleanup_file = nullptr;
    // Exit status 0 would tell a build (make, xargs) that NAME.prj is up to date,
    // and an earlier one that could not be removed would stand in for the source.
    FATAL(MSG_FATAL_OUTPUT, FATAL_PARAGRAPH, project_name);
  }
  if (verbose) {
    fprintf(stderr, "\nProject file is %s\n", project_name);
  }
}

// Gives the unnamed file its name; an existing NAME.prj (another run's) is replaced.
static bool name_unnamed_file() {
  std::string proc = "/proc/self/fd/" + std::to_string(po.fd);
  const char* to = po.final_name.c_str();
  if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != EEXIST) return false;
  unlink(to);
  return linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0;
}

void commit_project_output() {
  bool written = fflush(run.project_stream) == 0 && ferror(run.project_stream) == 0;
  bool placed = written && (po.unnamed ? name_unnamed_file() : true);
  bool closed = fclose(run.project_stream) == 0;
  run.project_stream = nullptr;
  if (!po.unnamed) {
    placed = placed && closed && rename(temporary_name, po.final_name.c_str()) == 0;
    if (!placed) unlink(temporary_name);
    temporary_name[0] = '\0';
    failure_cleanup_file = nullptr;
  } else if (placed && !closed) {
    unlink(po.final_name.c_str());
    placed = false;
  }
  if (!placed) FATAL(MSG_FATAL_WRITE, FATAL_PARAGRAPH, po.final_name.c_str());
}
