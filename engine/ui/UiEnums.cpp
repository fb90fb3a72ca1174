/*
 * Holds the tables that pair scene-text names with the interface's enumerators, one table per
 * enumeration. Each Get() builds its table on the first call and returns that same one afterwards,
 * so a caller may keep the reference while the program runs. A name is tied to its enumerator by
 * the pair written here, not by a number, so reordering an enumeration does not shift its names.
 * The strings belong to the scene format: changing one changes what scene text has to say, while
 * an enumerator can be renamed in C++ without touching a scene.
 */
#include "engine/ui/UiEnums.h"

namespace gc {

const std::vector<std::pair<std::string, ui::CanvasRenderMode>>& EnumNames<ui::CanvasRenderMode>::Get() {
  // A local static is built when first asked for, so code that runs before main can call this
  // without depending on the order in which source files initialise their globals.
  static const std::vector<std::pair<std::string, ui::CanvasRenderMode>> names{
      {"ScreenSpaceOverlay", ui::CanvasRenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", ui::CanvasRenderMode::ScreenSpaceCamera},
      {"WorldSpace", ui::CanvasRenderMode::WorldSpace}};
  return names;
}

const std::vector<std::pair<std::string, ui::CanvasScaleMode>>& EnumNames<ui::CanvasScaleMode>::Get() {
  static const std::vector<std::pair<std::string, ui::CanvasScaleMode>> names{
      {"ConstantPixelSize", ui::CanvasScaleMode::ConstantPixelSize},
      {"ScaleWithScreenSize", ui::CanvasScaleMode::ScaleWithScreenSize}};
  return names;
}

const std::vector<std::pair<std::string, TextAnchor>>& EnumNames<TextAnchor>::Get() {
  // TextAnchor, like FillMethod below, is declared outside gc::ui, which is why neither carries
  // the ui:: prefix.
  static const std::vector<std::pair<std::string, TextAnchor>> names{
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
  return names;
}

const std::vector<std::pair<std::string, ui::ImageType>>& EnumNames<ui::ImageType>::Get() {
  static const std::vector<std::pair<std::string, ui::ImageType>> names{
      {"Simple", ui::ImageType::Simple}, {"Sliced", ui::ImageType::Sliced}, {"Filled", ui::ImageType::Filled}};
  return names;
}

const std::vector<std::pair<std::string, FillMethod>>& EnumNames<FillMethod>::Get() {
  static const std::vector<std::pair<std::string, FillMethod>> names{
      {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}};
  return names;
}

const std::vector<std::pair<std::string, ui::SliderDirection>>& EnumNames<ui::SliderDirection>::Get() {
  static const std::vector<std::pair<std::string, ui::SliderDirection>> names{
      {"LeftToRight", ui::SliderDirection::LeftToRight},
      {"RightToLeft", ui::SliderDirection::RightToLeft},
      {"BottomToTop", ui::SliderDirection::BottomToTop},
      {"TopToBottom", ui::SliderDirection::TopToBottom}};
  return names;
}

const std::vector<std::pair<std::string, ui::ScrollMovementType>>& EnumNames<ui::ScrollMovementType>::Get() {
  static const std::vector<std::pair<std::string, ui::ScrollMovementType>> names{
      {"Unrestricted", ui::ScrollMovementType::Unrestricted}, {"Clamped", ui::ScrollMovementType::Clamped}};
  return names;
}

const std::vector<std::pair<std::string, ui::EventTriggerType>>& EnumNames<ui::EventTriggerType>::Get() {
  // A new trigger type needs its own pair here; until it has one, the table offers no name for
  // that value.
  static const std::vector<std::pair<std::string, ui::EventTriggerType>> names{
      {"PointerEnter", ui::EventTriggerType::PointerEnter},
      {"PointerExit", ui::EventTriggerType::PointerExit},
      {"PointerDown", ui::EventTriggerType::PointerDown},
      {"PointerUp", ui::EventTriggerType::PointerUp},
      {"PointerClick", ui::EventTriggerType::PointerClick},
      {"BeginDrag", ui::EventTriggerType::BeginDrag},
      {"Drag", ui::EventTriggerType::Drag},
      {"EndDrag", ui::EventTriggerType::EndDrag}};
  return names;
}

}  // namespace gc
