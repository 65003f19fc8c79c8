#include "Strip/StripSize.h"

double cell(StripSize size) {
  switch (size) {
    case StripSize::small:
      return 48;
    case StripSize::medium:
      return 64;
    case StripSize::large:
      return 80;
  }
  return 64;
}

double scale(StripSize size) {
  switch (size) {
    case StripSize::small:
      return 0.75;
    case StripSize::medium:
      return 1.0;
    case StripSize::large:
      return 1.25;
  }
  return 1.0;
}
