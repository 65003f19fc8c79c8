#include "Session/DesktopAppOpen.h"

std::string_view DesktopAppOpen::logText() const {
  switch (kind_) {
    case Kind::opened:
      return frontmost_ ? "opened front=yes" : "opened front=no";
    case Kind::failed:
      return "failed";
    case Kind::notInstalled:
      return "notInstalled";
  }
  return "failed";
}
