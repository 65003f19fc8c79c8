#include "App/AppHome.h"

#include <cstdlib>

#include "SupportFolder.h"

namespace AppHome {

std::string current() {
  return SupportFolder::home(std::getenv(variable), SupportFolder::passwdHome).value_or("");
}

}  // namespace AppHome
