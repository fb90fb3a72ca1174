// Routing presses through a screen of 200 buttons: a menu or store page at its busiest. Each
// button has an image and a caption; a background panel lies under them all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchmarks/support/Figure.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"

namespace {

using namespace gc;
using gc::ui::Button;
using gc::ui::Canvas;
using gc::ui::EventSystem;
using gc::ui::RectTransform;
using gc::ui::Text;

// On the 1280 by 720 screen this makes cells of 64 by 72, filled by buttons of 60 by 68 with gaps
// of 4 between them.
constexpr int kColumns = 20, kRows = 10;  // 200 buttons

struct Menu {
  World world;
  std::vector<Vector2> centres;
  int clicks = 0;

  Menu() {
    Screen::SetSize(1280, 720);
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* background = GameObject::Create("Background", canvas->transform());
    background->AddComponent<ui::Image>();
    // Stretched anchors with a zero size delta make the panel fill the canvas, so it lies under
    // every press.
    RectTransform::Of(background)->SetAnchorPreset("stretch");
    RectTransform::Of(background)->SetSizeDelta({0, 0});
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        GameObject* go = GameObject::Create("Item" + std::to_string(row * kColumns + column), background->transform());
        RectTransform* rt = RectTransform::Of(go);
        rt->SetAnchorPreset("bottom-left");
        rt->SetAnchoredPosition({column * 64.0f + 2, row * 72.0f + 2});
        rt->SetSizeDelta({60, 68});
        go->AddComponent<ui::Image>();
        // The listener captures this, so a Menu must stay at its address while its buttons can be
        // clicked.
        go->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        GameObject* caption = GameObject::Create("Caption", go->transform());
        RectTransform::Of(caption)->SetAnchorPreset("stretch");
        caption->AddComponent<Text>()->SetText("Gun " + std::to_string(row * kColumns + column));
        // Reading the rectangle here means the presses can be aimed without asking for layout
        // inside the loop.
        centres.push_back(rt->screenRect().center());
      }
  }
};

// Keeps the samples, in microseconds, for main to read after the benchmarks. Any name but "warm"
// gives the cold list.
std::vector<double>& Samples(const std::string& which) {
  static std::vector<double> warm, cold;
  return which == "warm" ? warm : cold;
}

// Works on a copy, and returns 0 for an empty list, so main can print even if a benchmark was
// filtered out.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// A press and release on one button, the layout already resolved (the usual case).
void Press(benchmark::State& state, bool relayout) {
  Menu menu;
  EventSystem& events = EventSystem::current();
  auto& samples = Samples(relayout ? "cold" : "warm");
  // The list outlives the run, so older samples are dropped first.
  samples.clear();
  size_t i = 0;
  for (auto _ : state) {
    // Goes round the buttons in turn, so the result does not depend on where one button sits in
    // the hierarchy: 20000 presses visit each of the 200 a hundred times.
    Vector2 at = menu.centres[i++ % menu.centres.size()];
    // Marked before the clock starts, so the sample includes resolving the layout again but not
    // the marking itself.
    if (relayout) RectTransform::MarkLayoutChanged();
    auto start = std::chrono::steady_clock::now();
    // Press and release use the same pointer and point, which is what makes them a click on one
    // button.
    events.PointerDown(0, at);
    events.PointerUp(0, at);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    samples.push_back(took.count() * 1e6);
  }
  // Checks that each press clicked exactly once in total; a press that missed would be cheaper and
  // make the figure meaningless.
  if (menu.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a press did not click its button");
  state.counters["median_us"] = Median(samples);
}

void BM_Press200Widgets(benchmark::State& state) { Press(state, false); }
BENCHMARK(BM_Press200Widgets)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same press right after something changed the layout, so every rectangle is resolved again.
void BM_Press200WidgetsAfterRelayout(benchmark::State& state) { Press(state, true); }
BENCHMARK(BM_Press200WidgetsAfterRelayout)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Must come before the benchmarks, which build the menu from these component types.
  gc::ui::RegisterUiTypes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("press right after a layout change (every rectangle resolved again): median %.2f us\n",
              Median(Samples("cold")));
  // Only the warm median is held to a target; the cold one above is printed for information.
  gc::bench::PrintFigure("ui.press_200_widgets_us", Median(Samples("warm")), "us", gc::bench::Target::AtMost, 20.0);
  return 0;
}
