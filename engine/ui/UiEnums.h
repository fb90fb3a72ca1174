/*
 * Specialises EnumNames for the enumerations that interface components store, so that generic
 * reflection code can find their names by type alone. C++ requires a specialisation to be declared
 * before the first use that would instantiate the template, so a source file that needs one of
 * these tables includes this header ahead of that use.
 */
#pragma once
// Scene-text names of the interface's enumerations.
#include "engine/core/Reflection.h"
#include "engine/render/frame/Overlay.h"
#include "engine/render/text/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace gc {

// Only the declaration stands here; the table is defined once in UiEnums.cpp, so including this
// header widely does not define it twice.
template <>
struct EnumNames<ui::CanvasRenderMode> {
  static const std::vector<std::pair<std::string, ui::CanvasRenderMode>>& Get();
};
template <>
struct EnumNames<ui::CanvasScaleMode> {
  static const std::vector<std::pair<std::string, ui::CanvasScaleMode>>& Get();
};
template <>
struct EnumNames<TextAnchor> {
  static const std::vector<std::pair<std::string, TextAnchor>>& Get();
};
template <>
struct EnumNames<ui::ImageType> {
  static const std::vector<std::pair<std::string, ui::ImageType>>& Get();
};
template <>
struct EnumNames<FillMethod> {
  static const std::vector<std::pair<std::string, FillMethod>>& Get();
};
template <>
struct EnumNames<ui::SliderDirection> {
  static const std::vector<std::pair<std::string, ui::SliderDirection>>& Get();
};
template <>
struct EnumNames<ui::ScrollMovementType> {
  static const std::vector<std::pair<std::string, ui::ScrollMovementType>>& Get();
};
template <>
struct EnumNames<ui::EventTriggerType> {
  static const std::vector<std::pair<std::string, ui::EventTriggerType>>& Get();
};

}  // namespace gc
