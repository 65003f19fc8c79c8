#pragma once

class AppModel;

// A view's one count on the model's watch of Codex's approval: held while the view is on
// screen, given back when it is hidden and when it goes, never twice, so that minimising,
// switching panes or sheets and destroying the view leave no count behind.
class CodexTrustWatch {
 public:
  explicit CodexTrustWatch(AppModel& model) : model_(model) {}
  ~CodexTrustWatch() { hold(false); }
  CodexTrustWatch(const CodexTrustWatch&) = delete;
  CodexTrustWatch& operator=(const CodexTrustWatch&) = delete;

  void hold(bool on);
  bool held() const { return counted_; }

 private:
  AppModel& model_;
  bool counted_ = false;
};
