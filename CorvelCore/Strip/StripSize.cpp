#include "Strip/StripSize.h"

double StripSize::cell() const {
  switch (value_) {
    case small:
      return 48;
    case medium:
      return 64;
    case large:
      return 80;
  }
  return 64;
}

double StripSize::scale() const {
  switch (value_) {
    case small:
      return 0.75;
    case medium:
      return 1.0;
    case large:
      return 1.25;
  }
  return 1.0;
}

std::string StripSize::title(const Localizer& localizer) const {
  switch (value_) {
    case small:
      return localizer.lookup("작게");
    case medium:
      return localizer.lookup("보통");
    case large:
      return localizer.lookup("크게");
  }
  return {};
}
