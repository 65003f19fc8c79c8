#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Text/EnumText.h"

// The twenty desserts a session can be shown as, stored by case name.
enum class CharacterID {
  pudding,
  macaron,
  bungeoppang,
  mochi,
  softserve,
  donut,
  cupcake,
  gummyBear,
  strawberryMilk,
  bananaMilk,
  riceBall,
  dumpling,
  hotteok,
  cottonCandy,
  dango,
  pancake,
  takoyaki,
  cookie,
  eggRoll,
  creamPuff,
};

template <>
struct EnumText<CharacterID> {
  static constexpr std::array names{
      std::pair{CharacterID::pudding, std::string_view("pudding")},
      std::pair{CharacterID::macaron, std::string_view("macaron")},
      std::pair{CharacterID::bungeoppang, std::string_view("bungeoppang")},
      std::pair{CharacterID::mochi, std::string_view("mochi")},
      std::pair{CharacterID::softserve, std::string_view("softserve")},
      std::pair{CharacterID::donut, std::string_view("donut")},
      std::pair{CharacterID::cupcake, std::string_view("cupcake")},
      std::pair{CharacterID::gummyBear, std::string_view("gummyBear")},
      std::pair{CharacterID::strawberryMilk, std::string_view("strawberryMilk")},
      std::pair{CharacterID::bananaMilk, std::string_view("bananaMilk")},
      std::pair{CharacterID::riceBall, std::string_view("riceBall")},
      std::pair{CharacterID::dumpling, std::string_view("dumpling")},
      std::pair{CharacterID::hotteok, std::string_view("hotteok")},
      std::pair{CharacterID::cottonCandy, std::string_view("cottonCandy")},
      std::pair{CharacterID::dango, std::string_view("dango")},
      std::pair{CharacterID::pancake, std::string_view("pancake")},
      std::pair{CharacterID::takoyaki, std::string_view("takoyaki")},
      std::pair{CharacterID::cookie, std::string_view("cookie")},
      std::pair{CharacterID::eggRoll, std::string_view("eggRoll")},
      std::pair{CharacterID::creamPuff, std::string_view("creamPuff")},
  };
};
