/*
 * Turns the argument list into CommandLine fields with CLI11. Most options are bound straight to a
 * field, so parsing itself fills them, while mode and prefsAction are set afterwards from the
 * subcommands that were seen. The seed and the seconds first pass validators that look at the raw
 * text before CLI11 converts it. Help and parse errors become an exit code for the caller, and an
 * empty optional means the program goes on.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

#include "engine/core/LaunchOptions.h"

namespace gc::app {
namespace {

constexpr double kMaxSeconds = 86400.0;  // a day of play

// A seed is any 64-bit unsigned number written in decimal; CLI11 alone would take "-1" as
// 2^64 - 1, wrap 2^64 round to 0 and read hexadecimal.
const CLI::Validator kSeedText(
    [](std::string& text) -> std::string {
      uint64_t value = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The digit test refuses "0x10"; 18446744073709551616 passes it, but from_chars then reports
      // the number as out of range.
      bool decimal = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
      // CLI11 takes an empty string from a validator as acceptance and other text as the error
      // message.
      if (decimal && error == std::errc() && end == text.data() + text.size()) return {};
      return "'" + text + "' is not a whole number from 0 to 18446744073709551615";
    },
    "0..18446744073709551615");

// A finite number of seconds above 0 and at most a day: "nan" and "1e300" would never end a run.
const CLI::Validator kSecondsText(
    [](std::string& text) -> std::string {
      double value = 0.0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars reads "nan" and "inf" without an error, so isfinite has to refuse them. For
      // "10s" it stops at the s, and end falls short of the text's end.
      if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value > 0.0 &&
          value <= kMaxSeconds)
        return {};
      return "'" + text + "' is not a number of seconds above 0 and at most 86400";
    },
    "(0..86400]");

// Options that go before or after a subcommand alike.
void AddSharedOptions(CLI::App& app, CommandLine& cl) {
  app.add_option("--data-dir", cl.dataDir, "Folder of saved progress, analytics and logs");
  app.add_option("--seed", cl.seed, "Seed of the game's random stream")->check(kSeedText);
  app.add_option("--content", cl.contentDir, "Folder of the game's content (default: the source tree's content/)");
}

}  // namespace

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  CLI::App app{"Gang City: a gangster hero, an open harbour city, fifteen missions.", "gangcity"};
  app.set_help_all_flag("--help-all", "Every option of every command");
  AddSharedOptions(app, *this);
  app.add_flag("--headless", headless, "Run without a window (also when no display is there)");
  app.add_option("--scene", scene, "Scene to start in (default: the first of content/build.json)");
  app.add_option("--level", level, "Mission to start, 0..14 (with --scene GamePlay)")
      ->check(CLI::Range(0, LaunchOptions::kLevelCount - 1));
  auto* secondsOpt = app.add_option("--seconds", seconds, "Stop after this many seconds of play")->check(kSecondsText);
  auto* framesOpt = app.add_option("--frames", frames, "Stop after this many frames")
                        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  // Giving both limits is a parse error, so at most one of seconds and frames is set.
  secondsOpt->excludes(framesOpt);
  app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to this path");

  auto* scenario = app.add_subcommand("scenario", "Run scenario files headless; exit 0 only when all pass");
  scenario->add_option("files", scenarioFiles, "Scenario files (JSON)")->required()->check(CLI::ExistingFile);
  // An option the subcommand does not know goes up to its parent, so --seed also works after
  // "scenario a.json".
  scenario->fallthrough();

  auto* prefs = app.add_subcommand("prefs", "Inspect and repair saved progress");
  prefs->fallthrough();
  // A bare "prefs" is a parse error; exactly one of list, get and set must follow.
  prefs->require_subcommand(1);
  prefs->add_flag("--native", nativeStore, "Use the reporting plug-in's own store");
  prefs->add_subcommand("list", "Every saved key with its type and value")->fallthrough();
  auto* get = prefs->add_subcommand("get", "Print one key's bare value");
  get->add_option("key", prefsKey)->required();
  get->fallthrough();
  auto* set = prefs->add_subcommand("set", "Set a key (an integer key takes only an integer)");
  set->add_option("key", prefsKey)->required();
  set->add_option("value", prefsValue)->required();
  set->fallthrough();

  // Both help exceptions derive from ParseError, so their handlers must stand before it, or --help
  // would end with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp& e) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "gangcity: " << e.what() << "\n\n" << app.help();
    return 2;
  }
  if (scenario->parsed()) mode = Mode::Scenario;
  if (prefs->parsed()) {
    mode = Mode::Prefs;
    // These names must match the subcommands added above, since get_subcommand throws on an
    // unknown one.
    for (const char* action : {"list", "get", "set"})
      if (prefs->get_subcommand(action)->parsed()) prefsAction = action;
  }
  return std::nullopt;
}

}  // namespace gc::app
