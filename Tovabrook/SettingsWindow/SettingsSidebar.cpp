/*
 * Lists the settings panes and keeps the highlighted row equal to the model's pane. Choosing a row
 * writes the pane to the model, and settingsPaneChanged leads to showModelsPane, which moves the
 * highlight. Rows are added in allCases order, and both directions rely on that to turn a row into
 * a pane and back.
 */
#include "SettingsWindow/SettingsSidebar.h"

#include <QSignalBlocker>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Style/SymbolIcon.h"
#include "Style/ThemeFont.h"

namespace {

constexpr int rowHeight = 30;
const QColor symbolColour(0x1F, 0x1F, 0x1F);

// Dark on the sidebar, in the highlighted text's colour on the chosen row.
QIcon rowIcon(const std::string& symbol, const QPalette& palette) {
  QIcon icon = symbolIcon(symbol, SettingsSidebar::iconSize, symbolColour);
  const QIcon chosen =
      symbolIcon(symbol, SettingsSidebar::iconSize, palette.color(QPalette::HighlightedText));
  // The second drawing is added under Selected mode at each size the icon has, so the view swaps
  // colours itself when a row is chosen.
  for (const QSize size : chosen.availableSizes())
    icon.addPixmap(chosen.pixmap(size), QIcon::Selected);
  return icon;
}

}  // namespace

// Called once per row as the list is built, so each row keeps the text it got in the language of
// that moment.
std::string SettingsSidebar::title(SettingsPane pane) {
  switch (pane) {
    case SettingsPane::view:
      return L10n::tr("보기");
    case SettingsPane::sessions:
      return L10n::tr("보이는 세션");
    case SettingsPane::alerts:
      return L10n::tr("알림·소리");
    case SettingsPane::connections:
      return L10n::tr("훅 연결");
    case SettingsPane::thresholds:
      return L10n::tr("상태 바뀌는 시간");
    case SettingsPane::updates:
      return L10n::tr("업데이트");
  }
  return {};
}

std::string SettingsSidebar::symbol(SettingsPane pane) {
  switch (pane) {
    case SettingsPane::view:
      return "photo";
    case SettingsPane::sessions:
      return "eye";
    case SettingsPane::alerts:
      return "bell";
    case SettingsPane::connections:
      return "link";
    case SettingsPane::thresholds:
      return "timer";
    case SettingsPane::updates:
      return "arrow.down.circle";
  }
  return {};
}

SettingsSidebar::SettingsSidebar(AppModel& model, QWidget* parent)
    : QListWidget(parent), model_(model) {
  setFont(textStyleFont(TextStyle::body));
  setIconSize(QSize(iconSize, iconSize));
  setFrameShape(QFrame::NoFrame);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const SettingsPane pane : allCases<SettingsPane>()) {
    auto* item = new QListWidgetItem(rowIcon(symbol(pane), palette()),
                                     QString::fromStdString(title(pane)), this);
    item->setSizeHint(QSize(0, rowHeight));
  }
  // Sets the first highlight before the handlers below are connected.
  showModelsPane();
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current row and must not be used as an index; the model's pane is
    // highlighted again instead.
    if (row < 0) return showModelsPane();
    model_.setSettingsPane(allCases<SettingsPane>()[static_cast<std::size_t>(row)]);
  });
  // Ctrl-clicking the chosen row clears the selection but leaves the current row as it is, so
  // currentRowChanged stays silent. This handler catches that case and puts the highlight back.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (selectedItems().isEmpty()) showModelsPane();
  });
  connect(&model_, &AppModel::settingsPaneChanged, this, &SettingsSidebar::showModelsPane);
}

void SettingsSidebar::showModelsPane() {
  // Without this, setCurrentRow would emit currentRowChanged and write the pane back to the model
  // it was just read from.
  const QSignalBlocker quiet(this);
  const auto panes = allCases<SettingsPane>();
  const auto at = std::find(panes.begin(), panes.end(), model_.settingsPane());
  // In single selection this also selects the row, even when it is already current, which is what
  // restores a cleared highlight.
  setCurrentRow(static_cast<int>(at - panes.begin()));
  // A blocked selection change leaves the view to repaint by itself.
  viewport()->update();
}
