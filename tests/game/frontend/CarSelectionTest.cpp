/*
 * Runs the character purchase screen and the random backdrop without a real scene. MakeScreen
 * supplies the objects and texts the screen switches, and the tests press its buttons by calling
 * its methods, then compare visible controls with saved keys. The backdrop tests reseed the random
 * generator to try several picks. Both let a frame pass before reading what the screen or picture
 * shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frontend/CarSelection.h"
#include "game/frontend/RandomBG.h"
#include "game/session/SavedKeys.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

// The two-police-men screen over fresh saved keys, with every control it shows or hides.
class CarSelectionTest : public test::TestWorld {
 protected:
  CarSelectionTest() : prefs(PrefsStore::InMemory()) { PlayerPrefs::slot().Use(prefs.get()); }
  // The slot holds a plain pointer to the store, so it is cleared before the prefs member is
  // destroyed.
  ~CarSelectionTest() override { PlayerPrefs::slot().Use(nullptr); }

  // Fills the screen's fields before any frame runs. The two purchase messages start hidden, so a
  // test that later finds one active knows a button press showed it.
  CarSelection* MakeScreen() {
    auto* screen = CreateWith<CarSelection>("CarSelection");
    for (auto* object : {&screen->btnNext, &screen->btnBuy, &screen->locked, &screen->rate_bar, &screen->p1,
                         &screen->p2, &screen->p3, &screen->unAableToPurchase, &screen->purchasesccessfully})
      *object = Create();
    screen->unAableToPurchase->SetActive(false);
    screen->purchasesccessfully->SetActive(false);
    screen->TotalCoins = Create("Coins")->AddComponent<ui::Text>();
    screen->car_rates = Create("Rates")->AddComponent<ui::Text>();
    return screen;
  }

  // Which of the buy controls show: buy, lock mark, price bar, next.
  static std::vector<bool> Controls(const CarSelection& s) {
    return {s.btnBuy->activeSelf(), s.locked->activeSelf(), s.rate_bar->activeSelf(), s.btnNext->activeSelf()};
  }
  // The flags follow the order of Controls: the first three show together, and next shows only
  // when they are hidden.
  const std::vector<bool> kBuyShown{true, true, true, false};
  const std::vector<bool> kNextShown{false, false, false, true};

  std::unique_ptr<PrefsStore> prefs;
};

TEST_F(CarSelectionTest, StartsOnTheFirstPoliceManWithoutGivingAwayTheSecond) {
  // The counter is static and outlives a screen, so starting must set it back to 0.
  CarSelection::Counter = 1;  // left from an earlier visit
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 250);
  CarSelection* screen = MakeScreen();
  Frames(1);
  EXPECT_EQ(CarSelection::Counter, 0);
  EXPECT_EQ(CarSelection::instance.get(), screen);
  EXPECT_EQ(Controls(*screen), kNextShown);
  EXPECT_EQ(screen->TotalCoins->text(), "250");
  // Showing the screen must not write the second character's ownership key.
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kGangster2), 0);
}

TEST_F(CarSelectionTest, TheSecondShowsHisPriceAndBuyUnlessOwnedUnderEitherKey) {
  struct Case {
    const char* key;
    int value;
    bool owned;
  };
  // Either key marks ownership, but only with the value 1: a 2 under the newer key still leaves
  // the buy controls showing.
  for (Case c : {Case{nullptr, 0, false}, Case{SavedKeys::kGangster2, 1, true}, Case{SavedKeys::kOldGangster2, 1, true},
                 Case{SavedKeys::kGangster2, 2, false}}) {
    SCOPED_TRACE(c.key ? c.key : "no key");
    prefs = PrefsStore::InMemory();
    // The assignment above has just freed the store the slot pointed to, so the new one must be
    // put in before any key is read or written.
    PlayerPrefs::slot().Use(prefs.get());
    if (c.key) PlayerPrefs::SetInt(c.key, c.value);
    CarSelection* screen = MakeScreen();
    Frames(1);
    screen->policeMan2();
    Frames(1);
    EXPECT_EQ(CarSelection::Counter, 1);
    EXPECT_EQ(screen->car_rates->text(), "1000");
    EXPECT_TRUE(screen->p2->activeSelf());
    EXPECT_FALSE(screen->p1->activeSelf());
    EXPECT_FALSE(screen->p3->activeSelf());
    EXPECT_EQ(Controls(*screen), c.owned ? kNextShown : kBuyShown);
    // Going back to the first character must bring the next button whether or not the second is
    // owned.
    screen->policeMan1();
    Frames(1);
    EXPECT_TRUE(screen->p1->activeSelf());
    EXPECT_EQ(Controls(*screen), kNextShown);
    // Removes this round's screen so that the next case starts with its own.
    Object::Destroy(screen->gameObject());
  }
}

TEST_F(CarSelectionTest, ABuyWithEnoughCashPaysAndOwnsInOneGoAndTooLittleOnlyTellsSo) {
  CarSelection* screen = MakeScreen();
  // One short of the price of 1000, so the purchase must be refused with both keys unchanged.
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 999);
  Frames(1);
  screen->policeMan2();
  screen->btn_buy();
  EXPECT_TRUE(screen->unAableToPurchase->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kCashReward), 999);
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kGangster2), 0);
  // The refusal message takes itself away within this time.
  Seconds(2.1);
  EXPECT_FALSE(screen->unAableToPurchase->activeSelf());

  // The cash is raised while the screen is already running, so the button must go by the saved
  // amount at the press: 1500 less 1000 leaves 500.
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 1500);
  screen->btn_buy();
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kCashReward), 500);
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kGangster2), 1);
  EXPECT_TRUE(screen->purchasesccessfully->activeSelf());
  // The payment, the key and the message are there at once; the buy controls are compared after a
  // frame.
  Frames(1);
  EXPECT_EQ(Controls(*screen), kNextShown);
  screen->btn_buy();  // owned: a second press buys nothing
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kCashReward), 500);
  Seconds(2.1);
  EXPECT_FALSE(screen->purchasesccessfully->activeSelf());
}

// The cash of 5000 would cover the price, so it is the selected character that stops the purchase.
// Neither message may show.
TEST_F(CarSelectionTest, BuyOnTheFirstPoliceManDoesNothing) {
  CarSelection* screen = MakeScreen();
  PlayerPrefs::SetInt(SavedKeys::kCashReward, 5000);
  Frames(1);
  screen->btn_buy();
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kCashReward), 5000);
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kGangster2), 0);
  EXPECT_FALSE(screen->unAableToPurchase->activeSelf());
  EXPECT_FALSE(screen->purchasesccessfully->activeSelf());
}

using RandomBGTest = test::TestWorld;

TEST_F(RandomBGTest, ShowsOneOfItsPicturesAndLogsAnEmptyList) {
  auto day = ui::Sprite::Solid("day", Color::white());
  auto dusk = ui::Sprite::Solid("dusk", Color::white());
  auto night = ui::Sprite::Solid("night", Color::white());
  // Each call makes a new backdrop and sets its pictures before the frame in which the component
  // picks one. It returns the sprite the image ended up with, or null if none was set.
  auto start = [&](std::vector<std::shared_ptr<ui::Sprite>> pictures) {
    GameObject* object = Create("Backdrop");
    auto* image = object->AddComponent<ui::Image>();
    object->AddComponent<RandomBG>()->spriteList = std::move(pictures);
    Frames(1);
    return image->sprite;
  };
  // With a single picture every seed must give that picture.
  for (int seed = 1; seed <= 5; ++seed) {
    Random::InitState(seed);
    EXPECT_EQ(start({day}), day);
  }
  std::set<std::shared_ptr<ui::Sprite>> seen;
  // Which seed gives which picture is left open; twelve seeds must only produce at least two
  // different ones between them.
  for (int seed = 1; seed <= 12; ++seed) {
    Random::InitState(seed);
    auto picked = start({day, dusk, night});
    EXPECT_TRUE(picked == day || picked == dusk || picked == night);
    seen.insert(picked);
  }
  EXPECT_GT(seen.size(), 1u);

  test::LogCapture log;
  // With no pictures the last valid index is -1, which is why the logged range reads 0..-1. The
  // image keeps its null sprite.
  EXPECT_EQ(start({}), nullptr);
  EXPECT_TRUE(log.Contains("RandomBG on \"Backdrop\": picture 0 is out of range (0..-1); nothing done"));
}

}  // namespace
}  // namespace gc
