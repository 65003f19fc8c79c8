#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The desktop's directory of applications, as far as the app asks it: whether an app is
// installed, opening a link with the default handler or with one app, starting an app, and
// which app is in front. Apps are known by their vendors' identifiers.
class Workspace {
 public:
  // The failure's description, or none when it worked; called once.
  using Done = std::function<void(std::optional<std::string> error)>;

  static constexpr std::string_view claudeApp = "com.anthropic.claudefordesktop";
  static constexpr std::string_view codexApp = "com.openai.codex";

  virtual ~Workspace() = default;

  virtual bool isInstalled(std::string_view app) const = 0;
  // Whether the default handler took the link.
  virtual bool openLink(const std::string& link) = 0;
  // Opens the link with the app and brings the app forward.
  virtual void openLink(const std::string& link, std::string_view app, Done done) = 0;
  // Starts the app, or brings it forward when it runs.
  virtual void launch(std::string_view app, Done done) = 0;
  virtual std::optional<std::string> frontmostApp() const = 0;
};
