#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "L10n/Localizer.h"
#include "Text/EnumText.h"

// The twenty desserts a session can be shown as, stored by case name. Used like an enumeration
// (CharacterID::mochi, switch, ==); the declaration order is the order of every list.
class CharacterID {
 public:
  enum Case {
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

  constexpr CharacterID(Case value = pudding) : value_(value) {}
  constexpr operator Case() const { return value_; }

  // The characters that have art and may be assigned: all twenty, in order.
  static std::span<const CharacterID> drawn();
  // Candidates still under review, shown only on the developer's candidate sheet.
  static std::span<const CharacterID> pendingApproval();

  std::string_view koreanName() const;
  // The nickname in the user's language: the English table's entry for it, else the nickname.
  std::string displayName() const;
  std::string displayName(const Localizer& localizer) const;

 private:
  Case value_;
};

template <>
struct EnumText<CharacterID> {
  static constexpr std::array names{
      std::pair{CharacterID(CharacterID::pudding), std::string_view("pudding")},
      std::pair{CharacterID(CharacterID::macaron), std::string_view("macaron")},
      std::pair{CharacterID(CharacterID::bungeoppang), std::string_view("bungeoppang")},
      std::pair{CharacterID(CharacterID::mochi), std::string_view("mochi")},
      std::pair{CharacterID(CharacterID::softserve), std::string_view("softserve")},
      std::pair{CharacterID(CharacterID::donut), std::string_view("donut")},
      std::pair{CharacterID(CharacterID::cupcake), std::string_view("cupcake")},
      std::pair{CharacterID(CharacterID::gummyBear), std::string_view("gummyBear")},
      std::pair{CharacterID(CharacterID::strawberryMilk), std::string_view("strawberryMilk")},
      std::pair{CharacterID(CharacterID::bananaMilk), std::string_view("bananaMilk")},
      std::pair{CharacterID(CharacterID::riceBall), std::string_view("riceBall")},
      std::pair{CharacterID(CharacterID::dumpling), std::string_view("dumpling")},
      std::pair{CharacterID(CharacterID::hotteok), std::string_view("hotteok")},
      std::pair{CharacterID(CharacterID::cottonCandy), std::string_view("cottonCandy")},
      std::pair{CharacterID(CharacterID::dango), std::string_view("dango")},
      std::pair{CharacterID(CharacterID::pancake), std::string_view("pancake")},
      std::pair{CharacterID(CharacterID::takoyaki), std::string_view("takoyaki")},
      std::pair{CharacterID(CharacterID::cookie), std::string_view("cookie")},
      std::pair{CharacterID(CharacterID::eggRoll), std::string_view("eggRoll")},
      std::pair{CharacterID(CharacterID::creamPuff), std::string_view("creamPuff")},
  };
};

// So that the cases themselves convert too: toString(CharacterID::mochi).
template <>
struct EnumText<CharacterID::Case> : EnumText<CharacterID> {};
