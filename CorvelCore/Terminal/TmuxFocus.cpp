#include "Terminal/TmuxFocus.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace TmuxFocus {
namespace {

// The options of tmux's own command line that take a value; the others are single letters.
constexpr std::string_view optionsWithValue = "cfLST";

constexpr std::string_view paneLine = "pane";
constexpr std::string_view clientLine = "client";

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const auto end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// tmux's ids: one sign and a decimal number, which is all that ever goes into a target.
bool isId(std::string_view text, char sign) {
  return text.size() > 1 && text.front() == sign &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string variable(const ProcessEnvironment::Variables& environment, const std::string& name) {
  const auto found = environment.find(name);
  return found == environment.end() ? std::string() : found->second;
}

// tmux reads its options up to the first argument that is not one, as POSIX getopt does.
struct SocketOptions {
  std::optional<std::string> path;   // -S
  std::optional<std::string> label;  // -L
};

std::optional<SocketOptions> socketOptions(std::string_view arguments) {
  std::vector<std::string_view> words = split(arguments, '\0');
  if (words.empty()) return std::nullopt;
  SocketOptions options;
  for (std::size_t at = 1; at < words.size(); ++at) {
    const std::string_view word = words[at];
    if (word == "--" || word.size() < 2 || word.front() != '-') break;
    for (std::size_t letter = 1; letter < word.size(); ++letter) {
      if (optionsWithValue.find(word[letter]) == std::string_view::npos) continue;
      std::string_view value = word.substr(letter + 1);
      if (value.empty()) {
        if (++at == words.size()) return std::nullopt;
        value = words[at];
      }
      if (word[letter] == 'S') options.path = std::string(value);
      if (word[letter] == 'L') options.label = std::string(value);
      break;
    }
  }
  return options;
}

}  // namespace

bool isServer(std::string_view statText) {
  const auto open = statText.find('(');
  const auto close = statText.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    return false;
  return statText.substr(open + 1, close - open - 1) == "tmux: server";
}

std::optional<std::string> socketPath(std::string_view arguments,
                                      const ProcessEnvironment::Variables& environment,
                                      std::string_view folder, std::uint32_t uid) {
  const auto options = socketOptions(arguments);
  if (!options) return std::nullopt;
  std::filesystem::path socket;
  const std::string inside = variable(environment, "TMUX");
  if (options->path) {
    socket = *options->path;
  } else if (!options->label && !inside.empty() && inside.front() != ',') {
    socket = inside.substr(0, inside.find(','));
  } else {
    const std::string tmpdir = variable(environment, "TMUX_TMPDIR");
    socket = std::filesystem::path(tmpdir.empty() ? "/tmp" : tmpdir) /
             ("tmux-" + std::to_string(uid)) / options->label.value_or("default");
  }
  if (socket.empty()) return std::nullopt;
  if (socket.is_relative()) {
    if (folder.empty() || folder.front() != '/') return std::nullopt;
    socket = std::filesystem::path(folder) / socket;
  }
  return socket.lexically_normal().string();
}

std::vector<std::string> listArguments(const std::string& socket) {
  return {
      "-S",         socket,
      "list-panes", "-a",
      "-F",         std::string(paneLine) + " #{pane_pid} #{pane_id} #{window_id} #{session_id}",
      ";",          "list-clients",
      "-F",         std::string(clientLine) + " #{client_pid} #{client_activity} #{session_id}"};
}

Listing parseListing(std::string_view output) {
  Listing listing;
  for (const std::string_view line : split(output, '\n')) {
    const std::vector<std::string_view> fields = split(line, ' ');
    const auto pid = fields.size() > 1 ? number<std::int32_t>(fields[1]) : std::nullopt;
    if (!pid || *pid < 1) continue;
    if (fields[0] == paneLine && fields.size() == 5 && isId(fields[2], '%') &&
        isId(fields[3], '@') && isId(fields[4], '$')) {
      listing.panes.push_back(
          {*pid, std::string(fields[2]), std::string(fields[3]), std::string(fields[4])});
    } else if (fields[0] == clientLine && fields.size() == 4 && isId(fields[3], '$')) {
      if (const auto activity = number<std::int64_t>(fields[2]))
        listing.clients.push_back({*pid, *activity, std::string(fields[3])});
    }
  }
  return listing;
}

std::optional<Target> target(const std::vector<std::int32_t>& chain, const Listing& listing) {
  const auto held = std::find_if(listing.panes.begin(), listing.panes.end(), [&](const Pane& p) {
    return std::find(chain.begin(), chain.end(), p.pid) != chain.end();
  });
  if (held == listing.panes.end()) return std::nullopt;
  std::set<std::string> sessions;
  for (const Pane& pane : listing.panes)
    if (pane.pane == held->pane) sessions.insert(pane.session);
  const Client* latest = nullptr;
  for (const Client& client : listing.clients)
    if (sessions.contains(client.session) && (!latest || client.activity > latest->activity))
      latest = &client;
  if (!latest) return std::nullopt;
  return Target{held->pane, held->window, latest->session, latest->pid};
}

std::vector<std::string> selectArguments(const std::string& socket, const Target& target) {
  return {"-S",          socket, "select-window", "-t", target.session + ":" + target.window, ";",
          "select-pane", "-t",   target.pane};
}

}  // namespace TmuxFocus
