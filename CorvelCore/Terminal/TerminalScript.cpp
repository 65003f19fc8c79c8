#include "Terminal/TerminalScript.h"

#include "Terminal/TerminalApp.h"
#include "Utf8.h"

namespace TerminalScript {
namespace {

// The length in bytes of the control character at `at`, or 0. Controls are C0 and DEL (one
// byte) or C1 (U+0080–U+009F, encoded C2 80–C2 9F); no other UTF-8 sequence contains those.
std::size_t controlLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x20 || byte == 0x7F) return 1;
  if (byte == 0xC2 && at + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[at + 1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

// "cd" into the folder, then the command without control characters. A folder with a control
// character goes home instead: typed into a terminal, a line feed ends the line whatever the
// quoting.
std::string shellLine(std::string_view command, std::string_view cwd) {
  const std::string folder =
      cwd == "~" || hasControlCharacters(cwd) ? std::string("~") : shellQuote(cwd);
  return "cd " + folder + " && " + withoutControlCharacters(command);
}

// "/dev/tty" and at least one ASCII letter or digit, as the whole text.
bool isTerminalDevice(std::string_view tty) {
  constexpr std::string_view prefix = "/dev/tty";
  if (!tty.starts_with(prefix) || tty.size() == prefix.size()) return false;
  for (const char c : tty.substr(prefix.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

constexpr int focusTimeoutSeconds = 10;

}  // namespace

bool hasControlCharacters(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (controlLength(text, at) > 0) return true;
  return false;
}

// Made valid first: over stray bytes, taking out a control could join a lone C2 to the byte
// after it and so make a C1 control (C2 01 85 would become U+0085).
std::string withoutControlCharacters(std::string_view text) {
  const std::string valid = Utf8::lossy(text);
  std::string out;
  out.reserve(valid.size());
  for (std::size_t at = 0; at < valid.size();) {
    const std::size_t control = controlLength(valid, at);
    if (control > 0) {
      at += control;
    } else {
      out += valid[at++];
    }
  }
  return out;
}

std::string shellQuote(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\"'\"'";
    } else if (c == '\\') {
      out += "'\"\\\\\"'";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

std::string appleScriptLiteral(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string timed(std::string_view script, int seconds) {
  return "with timeout of " + std::to_string(seconds) + " seconds\n" + std::string(script) +
         "\nend timeout";
}

std::string source(std::string_view command, std::string_view cwd) {
  return timed("tell application \"Terminal\"\n  activate\n  do script " +
                   appleScriptLiteral(shellLine(command, cwd)) + "\nend tell",
               timeoutSeconds);
}

std::string itermSource(std::string_view command, std::string_view cwd) {
  return timed(
      "tell application id \"com.googlecode.iterm2\"\n  activate\n"
      "  set w to (create window with default profile)\n  tell current session of w\n"
      "    write text " +
          appleScriptLiteral(shellLine(command, cwd)) + "\n  end tell\nend tell",
      timeoutSeconds);
}

std::string commandFile(std::string_view command, std::string_view cwd) {
  return "#!/bin/sh\n" + shellLine(command, cwd) + "\n";
}

std::optional<std::string> focusSource(std::string_view bundleID, std::string_view tty) {
  if (!isTerminalDevice(tty)) return std::nullopt;
  const std::string literal = appleScriptLiteral(tty);
  if (bundleID == TerminalApps::bundleID(TerminalApp::terminal))
    return timed(
        "tell application \"Terminal\"\n  repeat with w in windows\n    repeat with t in tabs of "
        "w\n      if tty of t is " +
            literal +
            " then\n        set miniaturized of w to false\n        set selected of t to true\n"
            "        set index of w to 1\n        activate\n        return true\n      end if\n"
            "    end repeat\n  end repeat\nend tell\nreturn false",
        focusTimeoutSeconds);
  if (bundleID == TerminalApps::bundleID(TerminalApp::iterm))
    return timed(
        "tell application id \"com.googlecode.iterm2\"\n  repeat with w in windows\n"
        "    repeat with t in tabs of w\n      repeat with s in sessions of t\n"
        "        if tty of s is " +
            literal +
            " then\n          select w\n          select t\n          select s\n"
            "          activate\n          return true\n        end if\n      end repeat\n"
            "    end repeat\n  end repeat\nend tell\nreturn false",
        focusTimeoutSeconds);
  return std::nullopt;
}

}  // namespace TerminalScript
