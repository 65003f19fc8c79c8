/*
 * Builds a CorvelMapView inside its holder and keeps raw pointers to the four schedulers it hands
 * over, so a test can fire character, effect, walker and settle wake-ups one by one. Time comes
 * from the model fixture's clock, which stands still until wait moves it. A test usually shows
 * friends, moves the clock, fires a scheduler and then inspects the view or its picture.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "Art/ArtEnvironmentHolder.h"
#include "Corvel/CorvelMapView.h"
#include "ManualScheduler.h"
#include "Map/CorvelMap.h"
#include "ModelFixture.h"
#include "Motion/ArtTime.h"
#include "Platform/ReduceMotion.h"
#include "WidgetPictures.h"

// A map view in an art environment holder over a fixture's model, on wake-ups the test fires and
// the model's clock, which the test moves.
struct MapFixture {
  // Declared before the holder, so it is destroyed after it: the model outlives the view that
  // refers to it.
  ModelFixture base;
  ManualScheduler* characters = nullptr;
  ManualScheduler* effects = nullptr;
  ManualScheduler* walkers = nullptr;
  ManualScheduler* settle = nullptr;
  std::unique_ptr<ArtEnvironmentHolder> holder;
  CorvelMapView* view = nullptr;
  ReduceMotion reduceMotion{std::nullopt};

  explicit MapFixture(int minRows = 5) {
    useLightLook();
    auto characterScheduler = std::make_unique<ManualScheduler>();
    auto effectScheduler = std::make_unique<ManualScheduler>();
    auto walkerScheduler = std::make_unique<ManualScheduler>();
    auto settleScheduler = std::make_unique<ManualScheduler>();
    // The pointers are taken before the moves below, which leave the unique_ptrs null. Ownership
    // goes to the view, so these must not be deleted or used once the view is gone.
    characters = characterScheduler.get();
    effects = effectScheduler.get();
    walkers = walkerScheduler.get();
    settle = settleScheduler.get();
    auto made = std::make_unique<CorvelMapView>(
        model(), minRows, SceneKind::meadow,
        CorvelMapView::Schedulers{std::move(characterScheduler), std::move(effectScheduler),
                                  std::move(walkerScheduler), std::move(settleScheduler)});
    // Taken before made is moved into the holder, which owns the view from then on.
    view = made.get();
    holder = std::make_unique<ArtEnvironmentHolder>(std::move(made));
    holder->followReduceMotion(reduceMotion);
  }

  AppModel& model() { return base.model(); }
  // The model's clock converted to the time scale of the art code.
  double now() const { return ArtTime::at(base.now); }
  // Moves the model's clock on by seconds.
  void wait(double seconds) { base.now = base.now + seconds; }

  void show(std::vector<Friend> friends) { model().store().showSample(std::move(friends), {}); }

  // The map drawn over white, kept for a person to look at.
  QImage picture(const std::string& name, double ratio = 1) {
    const QImage image = renderOverWhite(*view, ratio);
    keepWidgetPicture(image, name);
    return image;
  }
};

inline Friend mapFriend(std::string id, std::string name, CorvelState state,
                        CharacterAssignment character = {CharacterID::pudding, 0}) {
  return Friend{.id = std::move(id),
                .name = std::move(name),
                .character = character,
                .state = std::move(state)};
}
