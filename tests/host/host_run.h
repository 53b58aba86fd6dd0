// Runs the built torrelux program as a user would and collects its exit status and output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct HostRun {
  int status;
  std::string out;
  std::string err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path as one shell word for Host's arguments.
inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Exit status of a run that `timeout` ended: the program hung.
constexpr int kHostTimedOut = 124;

// `args` and `env` are shell words: quote paths. A run taking more than `seconds` is ended and
// gives kHostTimedOut, so a program that hangs fails its test instead of hanging the suite.
inline HostRun Host(const std::string& args, const std::string& env = "", int seconds = 300) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("torrelux-out-" + std::to_string(getpid()));
  const auto err = dir / ("torrelux-err-" + std::to_string(getpid()));
  const std::string command = env + " timeout -k 5 " + std::to_string(seconds) + " '" TORRELUX_HOST_PATH "' " + args +
                              " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  HostRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The exit status that goes with an error message: a refused command line names the help to
// read and exits with 2, a command that ran and failed exits with 1.
inline int StatusFor(const std::string& err) { return err.find(" --help'\n") != std::string::npos ? 2 : 1; }
