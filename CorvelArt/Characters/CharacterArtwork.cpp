/*
 * Owns one constant object for each dessert and finds it by its CharacterID. The table holds
 * references to these namespace-scope objects, so what art returns stays valid until static
 * objects are destroyed at exit. The ground lines are gathered from the same table, so a dessert
 * added there is counted too.
 */
#include "Characters/CharacterArtwork.h"

#include <algorithm>
#include <array>
#include <functional>

#include "Characters/BananaMilkArt.h"
#include "Characters/BungeoppangArt.h"
#include "Characters/CookieArt.h"
#include "Characters/CottonCandyArt.h"
#include "Characters/CreamPuffArt.h"
#include "Characters/CupcakeArt.h"
#include "Characters/DangoArt.h"
#include "Characters/DonutArt.h"
#include "Characters/DumplingArt.h"
#include "Characters/EggRollArt.h"
#include "Characters/GummyBearArt.h"
#include "Characters/HotteokArt.h"
#include "Characters/MacaronArt.h"
#include "Characters/MochiArt.h"
#include "Characters/PancakeArt.h"
#include "Characters/PuddingArt.h"
#include "Characters/RiceBallArt.h"
#include "Characters/SoftserveArt.h"
#include "Characters/StrawberryMilkArt.h"
#include "Characters/TakoyakiArt.h"

namespace CharacterArtwork {
namespace {

const PuddingArt pudding;
const MacaronArt macaron;
const BungeoppangArt bungeoppang;
const MochiArt mochi;
const SoftserveArt softserve;
const DonutArt donut;
const CupcakeArt cupcake;
const GummyBearArt gummyBear;
const StrawberryMilkArt strawberryMilk;
const BananaMilkArt bananaMilk;
const RiceBallArt riceBall;
const DumplingArt dumpling;
const HotteokArt hotteok;
const CottonCandyArt cottonCandy;
const DangoArt dango;
const PancakeArt pancake;
const TakoyakiArt takoyaki;
const CookieArt cookie;
const EggRollArt eggRoll;
const CreamPuffArt creamPuff;

// In CharacterID's order, so that a case is its own index.
const std::array<std::reference_wrapper<const CharacterArt>, 20> table = {
    pudding,   macaron,        bungeoppang, mochi,    softserve, donut,     cupcake,
    gummyBear, strawberryMilk, bananaMilk,  riceBall, dumpling,  hotteok,   cottonCandy,
    dango,     pancake,        takoyaki,    cookie,   eggRoll,   creamPuff,
};

}  // namespace

// The identifier's number is the index, so swapping two table entries would compile and hand out
// the wrong dessert. A number outside the table makes at throw std::out_of_range.
const CharacterArt& art(CharacterID id) { return table.at(static_cast<std::size_t>(id)); }

const std::vector<double>& grounds() {
  static const std::vector<double> made = [] {
    std::vector<double> all;
    for (const CharacterArt& each : table) all.push_back(each.ground());
    // std::unique drops only neighbouring equal values, so the sort has to come first. The 112
    // shared by the cookie, the cupcake and others is kept once, ahead of cotton candy's 124 and
    // dango's 128.
    std::ranges::sort(all);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return made;
}

}  // namespace CharacterArtwork
