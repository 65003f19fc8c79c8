#include "Friends/StripStatus.h"

StripStatus StripStatus::of(const Friend& friendRecord, bool onStrip) {
  if (friendRecord.stripOut) return out;
  return onStrip ? shown : hiddenWhileWorking;
}

std::string StripStatus::phrase(AppTheme theme, const Localizer& localizer) const {
  switch (value_) {
    case shown:
      return theme == AppTheme::serious ? localizer.trc("serious", "독 위에 있어요")
                                        : localizer.lookup("독 위에 보여요");
    case out:
      return theme == AppTheme::serious ? localizer.trc("serious", "줄에서 뺐어요")
                                        : localizer.lookup("줄에서 뺐어요");
    case hiddenWhileWorking:
      return theme == AppTheme::serious ? localizer.trc("serious", "진행 중이라 잠깐 빠졌어요")
                                        : localizer.lookup("일하는 중이라 잠깐 안 보여요");
  }
  return {};
}
