#pragma once

#include <vector>

#include "Platform/ScreenSource.h"

class QScreen;

// The screens of the running application.
class QtScreenSource : public ScreenSource {
  Q_OBJECT

 public:
  explicit QtScreenSource(QObject* parent = nullptr);

  std::vector<ScreenInfo> screens() const override;

 private:
  void watch(QScreen* screen);
  // Qt reports one change as several signals; they become one `changed` once they are all in.
  void noteChange();

  bool pending_ = false;
};
