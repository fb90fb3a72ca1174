/*
 * Runs the loading screen through its handler, once by the way to the menu with game time stopped
 * and once opened directly on a scene the fixture's content lacks. Both measure the unscaled
 * clock, on which the bar takes about five seconds to fill.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

using LoadingHandlerTest = test::MissionFixture;

TEST_F(LoadingHandlerTest, TheBarFillsInRealTimeEvenWhenTimeIsStoppedUnderIt) {
  StartAt(1);
  ui->GoToMainMenu();
  Frames(1);
  Time::SetTimeScale(0.0f);  // as a results screen of the old scene would
  double opened = Time::unscaledTimeAsDouble();
  Seconds(2.5);
  EXPECT_NEAR(loading->image->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(loading->loadingpercent->text(), LoadingHandler::FormatPercent(loading->image->fillAmount()));
  // Now 4.9 s in, just short of full; the next 0.2 s carries it past five seconds and lets the
  // menu in.
  Seconds(2.4);
  EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr) << "held back until the bar is full";
  Seconds(0.2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  EXPECT_LT(Time::unscaledTimeAsDouble() - opened, 5.2);
}

TEST_F(LoadingHandlerTest, TheLabelSaysDoneOnTheFrameTheBarFillsThenShowsThePercentage) {
  test::LogCapture logs;  // a scene that never finishes loading keeps the screen up
  loading->nextScene = "Nowhere";
  ui->loadingScreen->SetActive(true);
  Frames(1);
  EXPECT_EQ(loading->loadingpercent->text(), "0%");
  while (loading->oneCall) Frames(1);
  // The loop ends on the very frame that clears oneCall; one frame more and "Done!" is already
  // replaced.
  EXPECT_FLOAT_EQ(loading->image->fillAmount(), 1.0f);
  EXPECT_EQ(loading->loadingpercent->text(), "Done!");
  EXPECT_TRUE(loading->async->allowSceneActivation);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 4.95, 0.05);
  Frames(1);
  EXPECT_EQ(loading->loadingpercent->text(), "100%");
  EXPECT_TRUE(logs.Contains("\"Nowhere\""));
}

TEST_F(LoadingHandlerTest, TheLabelIsAWholePercentage) {
  EXPECT_EQ(LoadingHandler::FormatPercent(0.0f), "0%");
  EXPECT_EQ(LoadingHandler::FormatPercent(0.374f), "37%");
  // Rounded to nearest, not cut off: 37.4 gives 37, while 99.5 gives 100.
  EXPECT_EQ(LoadingHandler::FormatPercent(0.995f), "100%");
}

}  // namespace
