#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QLabel>
#include <QRect>
#include <QWidget>

#include "FileText.h"
#include "HooksFixture.h"
#include "Onboarding/OnboardingText.h"
#include "Samples/SampleCorvel.h"
#include "Style/SymbolMark.h"
#include "Symbols/Symbols.h"
#include "WidgetPictures.h"

// A model on real agent folders in a temporary home, in a look, with the sample friends on show,
// for the onboarding views.
struct OnboardingFixture {
  // With `codexCommand`, a Codex command on the login PATH that opens in the fake terminal,
  // which leaves a record.
  explicit OnboardingFixture(AppTheme theme = AppTheme::dessert, bool codexFolder = true,
                             bool codexCommand = false)
      : hooks(nlohmann::json::object(), codexFolder) {
    if (codexCommand) putCodexOnPath();
    useLightLook();
    model().settings().setTheme(theme);
    model().store().showSample(SampleCorvel::friends(hooks.base.now, true), {});
  }

  AppModel& model() { return hooks.model(); }
  ManualExecutor& executor() { return hooks.base.executor; }

  // The Codex hooks installed, with an approval count read as given.
  void approvals(std::optional<int> approved, int total) {
    if (!model().settings().codexHookInstalled()) {
      EXPECT_EQ(model().installCodexHooks(), std::nullopt);
      executor().drain();
    }
    model().codexTrust().approved = approved;
    model().codexTrust().total = total;
    model().updateCodexHookStatus();
  }

  std::filesystem::path bin() const { return hooks.base.dir.path() / "bin"; }

  void putCodexOnPath() {
    namespace fs = std::filesystem;
    const fs::path bin = this->bin();
    writeFile(bin / "codex", "#!/bin/sh\n");
    fs::permissions(bin / "codex", fs::perms::owner_all);
    fs::copy_file(fs::path(TEST_FIXTURES_DIR) / "fake-emulator", bin / "xterm");
    fs::create_symlink(bin / "xterm", bin / "x-terminal-emulator");
    hooks.base.terminalHost.path = bin.string();
    hooks.base.loginPATH = bin.string();
  }

  HooksFixture hooks;
};

inline std::string shown(const OnboardingText* text) { return text->text().toStdString(); }
inline std::string shown(const QAbstractButton* button) { return button->text().toStdString(); }

// Where the widget stands inside the view.
inline QRect placeIn(const QWidget& widget, const QWidget& view) {
  return QRect(widget.mapTo(&view, QPoint()), widget.size());
}

// The text's colour where its symbol is filled, at the point of the design square.
inline QColor symbolColourAt(const QImage& picture, const OnboardingText& text, const QWidget& view,
                             QPointF design) {
  const QRect mark = placeIn(*text.symbol(), view);
  const double side = std::min(mark.width(), mark.height());
  const QPointF corner(mark.center().x() + 0.5 - side / 2, mark.center().y() + 0.5 - side / 2);
  const QPointF point = corner + design * (side / Symbols::designSize);
  return pointColour(picture, point.x(), point.y());
}
