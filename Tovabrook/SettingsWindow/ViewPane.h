#pragma once

#include <functional>

#include <QWidget>

class AppModel;
class AppSection;
class EraseSection;
class LookSection;
class SceneSection;
class SettingsState;
class StripAccess;
class StripSection;

// The first pane, in the look it was made in: the look, the Corvel window's scenes (dessert
// look only), the desktop strip, the app, and erasing everything.
class ViewPane : public QWidget {
  Q_OBJECT

 public:
  ViewPane(AppModel& model, SettingsState& state, StripAccess& strip, std::function<void()> quit,
           QWidget* parent = nullptr);

  LookSection* look() const { return look_; }
  // None in the plain look.
  SceneSection* scenes() const { return scenes_; }
  StripSection* strip() const { return strip_; }
  AppSection* app() const { return app_; }
  EraseSection* erase() const { return erase_; }

 private:
  LookSection* look_;
  SceneSection* scenes_ = nullptr;
  StripSection* strip_;
  AppSection* app_;
  EraseSection* erase_;
};
