#include "support/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// A run that hangs is killed by this alarm and so shows as a signal.
constexpr unsigned hang_limit_seconds = 30;

void check(bool ok, const char *what) {
  if (!ok)
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

int memory_file() {
  const int fd = memfd_create("quadratic-test", MFD_CLOEXEC);
  check(fd >= 0, "memfd_create");
  return fd;
}

void write_all(int fd, const std::string &bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    check(n > 0, "write");
    done += static_cast<std::size_t>(n);
  }
}

std::string read_from_start(int fd) {
  check(lseek(fd, 0, SEEK_SET) == 0, "lseek");
  std::string bytes;
  char chunk[4096];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) != 0;) {
    check(n > 0, "read");
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

// Runs quadratic once on `in`, from where it stands.
Outcome run_once(int in, const std::optional<std::string> &exponent_digits,
                 Stdout destination,
                 const std::vector<std::string> &arguments) {
  const int err = memory_file();
  int out = -1;
  if (destination == Stdout::captured)
    out = memory_file();
  if (destination == Stdout::dev_full)
    out = open("/dev/full", O_WRONLY | O_CLOEXEC);
  check(destination == Stdout::closed || out >= 0, "open stdout");

  Outcome outcome;
  wait_for(start_quadratic(in, out, err, exponent_digits, arguments), outcome);
  if (destination == Stdout::captured)
    outcome.out = from_native_line_ends(read_from_start(out));
  outcome.err = from_native_line_ends(read_from_start(err));
  for (int fd : {out, err})
    if (fd >= 0)
      close(fd);
  return outcome;
}

// A line that wine writes of its own: "wine: ...", "wine client error:
// ...", or a message of its debug channels, "[pid:]class:channel:...".
bool is_wine_line(std::string_view line) {
  if (line.substr(0, 4) == "wine")
    return true;
  if (line.size() > 5 && line[4] == ':' &&
      line.substr(0, 4).find_first_not_of("0123456789abcdef") ==
          std::string_view::npos)
    line.remove_prefix(5);
  for (std::string_view kind : {"err:", "warn:", "fixme:", "trace:"})
    if (line.substr(0, kind.size()) == kind)
      return true;
  return false;
}

// Every run of the program writes something, on one stream or the other,
// or exits with 0 (a batch of blank lines). A run that exited by itself
// with a failure and wrote nothing of its own is one that wine did not
// start; one that a signal ended (a hang, a crash) is the program's.
bool wine_did_not_start(const Outcome &outcome) {
  if (outcome.signal != 0 || outcome.exit_status == 0 || !outcome.out.empty())
    return false;
  std::string_view err = outcome.err;
  while (!err.empty()) {
    const std::size_t end = err.find('\n');
    if (!is_wine_line(err.substr(0, end)))
      return false;
    err.remove_prefix(end == std::string_view::npos ? err.size() : end + 1);
  }
  return true;
}

bool launcher_is_wine() {
  const char *setting = std::getenv("QUADRATIC_TEST_WINE");
  return setting != nullptr && std::strcmp(setting, "1") == 0;
}

// Runs quadratic on `in`, which it closes. Under wine, a run that wine
// did not start is run again, at most twice, and said so.
Outcome run_on(int in, const std::string &input_shown,
               const std::optional<std::string> &exponent_digits,
               Stdout destination, const std::vector<std::string> &arguments) {
  Outcome outcome = run_once(in, exponent_digits, destination, arguments);
  for (int retry = 1;
       retry <= 2 && launcher_is_wine() && wine_did_not_start(outcome) &&
       lseek(in, 0, SEEK_SET) == 0;
       ++retry) {
    std::string shown_arguments;
    for (const std::string &argument : arguments)
      shown_arguments += " " + printable(argument);
    std::cerr << "wine did not start the program (arguments:" << shown_arguments
              << ", input: " << input_shown << "; exit status "
              << outcome.exit_status
              << ", standard error: " << printable(outcome.err) << "); retry "
              << retry << "\n";
    outcome = run_once(in, exponent_digits, destination, arguments);
  }
  close(in);
  return outcome;
}

bool crlf_line_ends() {
  const char *setting = std::getenv("QUADRATIC_TEST_LINE_ENDS");
  return setting != nullptr && std::strcmp(setting, "crlf") == 0;
}

} // namespace

std::string native_line_ends(const std::string &text) {
  if (!crlf_line_ends())
    return text;
  std::string native;
  for (char byte : text)
    native += byte == '\n' ? "\r\n" : std::string(1, byte);
  return native;
}

std::string from_native_line_ends(const std::string &text) {
  if (!crlf_line_ends())
    return text;
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      plain += '\n';
      ++i;
    } else {
      plain +=
          text[i] == '\n' ? std::string("<lone LF>") : std::string(1, text[i]);
    }
  }
  return plain;
}

pid_t start_quadratic(int in_fd, int out_fd, int err_fd,
                      const std::optional<std::string> &exponent_digits,
                      const std::vector<std::string> &arguments) {
  // Everything the child needs is prepared before fork: after it, only
  // async-signal-safe calls are allowed.
  static const char setting[] = "PRINTF_EXPONENT_DIGITS=";
  std::vector<std::string> variables;
  for (char **variable = environ; *variable != nullptr; ++variable)
    if (std::strncmp(*variable, setting, sizeof setting - 1) != 0)
      variables.emplace_back(*variable);
  if (exponent_digits)
    variables.push_back(setting + *exponent_digits);
  std::vector<char *> envp;
  for (std::string &variable : variables)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  // The program under test is the one built beside the tests, unless
  // QUADRATIC_TEST_PROGRAM names another; QUADRATIC_TEST_LAUNCHER, when
  // set, is a command that runs it, such as an emulator: a path and its
  // arguments, separated by spaces.
  const char *program = std::getenv("QUADRATIC_TEST_PROGRAM");
  std::vector<std::string> command;
  if (const char *launcher = std::getenv("QUADRATIC_TEST_LAUNCHER")) {
    std::istringstream words(launcher);
    for (std::string word; words >> word;)
      command.push_back(word);
  }
  command.emplace_back(program != nullptr ? program : QUADRATIC_BINARY);
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char *> argv;
  for (std::string &word : command)
    argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  check(child >= 0, "fork");
  if (child == 0) {
    if (dup2(in_fd, 0) < 0 || dup2(err_fd, 2) < 0)
      _exit(127);
    if (out_fd >= 0 ? dup2(out_fd, 1) < 0 : close(1) != 0)
      _exit(127);
    signal(SIGPIPE, SIG_DFL); // the test may ignore it; the program must not
    alarm(hang_limit_seconds);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

void wait_for(pid_t child, Outcome &outcome) {
  int status = 0;
  pid_t done;
  while ((done = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  check(done == child, "waitpid");
  if (WIFEXITED(status))
    outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    outcome.signal = WTERMSIG(status);
}

Outcome run_quadratic(const std::string &input,
                      const std::optional<std::string> &exponent_digits,
                      Stdout destination,
                      const std::vector<std::string> &arguments) {
  const int in = memory_file();
  write_all(in, input);
  check(lseek(in, 0, SEEK_SET) == 0, "lseek");
  return run_on(in, printable(input), exponent_digits, destination, arguments);
}

Outcome run_quadratic_reading(const char *path,
                              const std::vector<std::string> &arguments) {
  const int in = open(path, O_RDONLY | O_CLOEXEC);
  check(in >= 0, "open stdin");
  return run_on(in, std::string("< ") + path, {}, Stdout::captured, arguments);
}

std::string printable(const std::string &bytes) {
  std::string text;
  for (unsigned char byte : bytes.substr(0, 200)) {
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02x", byte);
    text += byte >= 32 && byte < 127 ? std::string(1, static_cast<char>(byte))
                                     : std::string(code);
  }
  return bytes.size() > 200 ? text + "..." : text;
}

bool runs_are_slow() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return std::getenv("QUADRATIC_TEST_LAUNCHER") != nullptr;
}
