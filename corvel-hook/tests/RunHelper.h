#pragma once

#include <string>
#include <vector>

// Runs a program with the given standard input and environment, collecting its output.
struct RunResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input, const std::vector<std::string>& environment);

// The same, returning at once with the child's pid; `input` is left open until `finish`.
struct RunningProgram {
  int pid = -1;
  int inputFd = -1;
};
RunningProgram startProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment);
int finish(RunningProgram& program);
