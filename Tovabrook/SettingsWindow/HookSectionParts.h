#pragma once

class QAbstractButton;
class QWidget;

// What the two hook sections of the connections pane share.
namespace HookSectionParts {

// The note under both sections.
QWidget* footer();
// The add and remove buttons side by side.
QWidget* row(QAbstractButton* install, QAbstractButton* uninstall);

}  // namespace HookSectionParts
