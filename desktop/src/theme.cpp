/*
 * Builds the GUI style for a dark or light theme from two fixed colour tables, and reads the
 * desktop's colour-scheme preference over D-Bus. apply_theme starts from the library's own dark or
 * light defaults, overrides the colours from the chosen table, then sets rounding, borders and the
 * text spacing. Only after all of that does it replace the live style and record the choice that
 * theme_is_dark reports. system_prefers_dark first checks that a session bus exists, then asks the
 * settings portal, falling back to dark whenever anything fails.
 */
#include "desktop/src/theme.hpp"

#include "desktop/src/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gio/gio.h>
#include <sys/stat.h>

namespace torven::desktop {

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1; for example 0xff5c93 gives red 1.0, green 92/255 ≈
// 0.361 and blue 147/255 ≈ 0.576.
ImVec4 colour(unsigned rgb, float alpha = 1.0f) {
  return ImVec4(float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
                float(rgb & 0xff) / 255.0f, alpha);
}

// The colours of one theme, named as the visual settings name them.
struct ThemeColours {
  unsigned panel, window, extreme, faint, hyperlink, accent;
  unsigned window_stroke;
  unsigned text;               // foreground of non-interactive widgets
  unsigned noninteractive_bg;  // its background stroke (separators)
  unsigned inactive_fill, hovered_fill, active_fill;
  // The share of the accent used for the selection and header fill.
  float selection_factor;
};

// Positional: the values follow the field order above, ending with the selection factor.
constexpr ThemeColours kDark{0x121117, 0x1d1c25, 0x14131a, 0x17161d, 0xff5c93, 0xff5c93,
                             0x3c3c3c, 0xe8e6ef, 0x302e3b, 0x3c3c3c, 0x464646, 0x373737,
                             0.45f};
constexpr ThemeColours kLight{0xf5f4f8, 0xffffff, 0xfaf9fc, 0xeeecf3, 0xe0306f, 0xe0306f,
                              0xbebebe, 0x1d1b26, 0xe0dee8, 0xe6e6e6, 0xdcdcdc, 0xa5a5a5,
                              0.25f};

// Dark until apply_theme is first called.
bool g_dark = true;

}  // namespace

// Alpha is scaled along with the colour. The dark accent 0xff5c93 at 0.45 gives r 115, g 41, b 66
// and a 115 (255 × 0.45 + 0.5 = 115.25, truncated).
ImU32 scaled_colour(unsigned rgb, float factor) {
  const auto scale = [factor](unsigned c) { return unsigned(float(c) * factor + 0.5f); };
  const unsigned r = scale((rgb >> 16) & 0xff), g = scale((rgb >> 8) & 0xff), b = scale(rgb & 0xff),
                 a = scale(255);
  return IM_COL32(r, g, b, a);
}

void apply_text_styles(ImGuiStyle& style) {
  style.ItemSpacing = ImVec2(8.0f, 7.0f);
  // Buttons keep a margin of 10 x 5; interactive widgets are at least 26
  // high: with the body text inside, the vertical margin grows to fit.
  const float font_size = text_style_size(TextStyle::Body);
  // With a 14-pixel body font, (26 − 14) / 2 = 6 is used; any font of 16 or more keeps the 5
  // minimum.
  style.FramePadding = ImVec2(10.0f, std::max(5.0f, (26.0f - font_size) / 2.0f));
}

void apply_theme(bool dark) {
  // A fresh style built off to the side, so nothing from the previous theme carries over.
  ImGuiStyle style;
  if (dark)
    ImGui::StyleColorsDark(&style);
  else
    ImGui::StyleColorsLight(&style);
  const ThemeColours& t = dark ? kDark : kLight;
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = colour(t.text);
  c[ImGuiCol_WindowBg] = colour(t.window);
  c[ImGuiCol_PopupBg] = colour(t.window);
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_Border] = colour(t.window_stroke);
  c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = colour(t.extreme);
  // Frames keep one fill whether hovered or active.
  c[ImGuiCol_FrameBgHovered] = colour(t.extreme);
  c[ImGuiCol_FrameBgActive] = colour(t.extreme);
  c[ImGuiCol_TitleBg] = colour(t.window);
  c[ImGuiCol_TitleBgActive] = colour(t.window);
  c[ImGuiCol_TitleBgCollapsed] = colour(t.window);
  c[ImGuiCol_MenuBarBg] = colour(t.panel);
  c[ImGuiCol_ScrollbarGrab] = colour(t.inactive_fill);
  c[ImGuiCol_ScrollbarGrabHovered] = colour(t.hovered_fill);
  c[ImGuiCol_ScrollbarGrabActive] = colour(t.active_fill);
  c[ImGuiCol_CheckMark] = colour(t.text);
  c[ImGuiCol_Button] = colour(t.inactive_fill);
  c[ImGuiCol_ButtonHovered] = colour(t.hovered_fill);
  c[ImGuiCol_ButtonActive] = colour(t.active_fill);
  c[ImGuiCol_Header] = ImGui::ColorConvertU32ToFloat4(scaled_colour(t.accent, t.selection_factor));
  c[ImGuiCol_HeaderHovered] = colour(t.hovered_fill);
  c[ImGuiCol_HeaderActive] = colour(t.active_fill);
  c[ImGuiCol_Separator] = colour(t.noninteractive_bg);
  c[ImGuiCol_SeparatorHovered] = colour(t.hovered_fill);
  c[ImGuiCol_SeparatorActive] = colour(t.accent);
  // The resize grip stays invisible until hovered.
  c[ImGuiCol_ResizeGrip] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_ResizeGripHovered] = colour(t.accent, 0.5f);
  c[ImGuiCol_ResizeGripActive] = colour(t.accent);
  c[ImGuiCol_TableRowBgAlt] = colour(t.faint);
  c[ImGuiCol_TextSelectedBg] =
      ImGui::ColorConvertU32ToFloat4(scaled_colour(t.accent, t.selection_factor));
  c[ImGuiCol_NavHighlight] = colour(t.accent);
  // Behind the modal About window the page is dimmed a little.
  c[ImGuiCol_ModalWindowDimBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.25f);

  style.WindowRounding = 10.0f;
  style.WindowBorderSize = 1.0f;
  style.PopupRounding = 6.0f;
  style.PopupBorderSize = 1.0f;
  style.FrameRounding = 6.0f;
  style.GrabRounding = 6.0f;
  style.ChildRounding = 0.0f;
  style.FrameBorderSize = 0.0f;
  style.WindowMenuButtonPosition = ImGuiDir_None;
  apply_text_styles(style);

  // The whole live style is replaced, so any earlier changes made directly to it are lost.
  ImGui::GetStyle() = style;
  g_dark = dark;
}

bool theme_is_dark() { return g_dark; }

namespace {

// Checked before any D-Bus call, so a machine without a session bus never waits on one.
bool session_bus_present() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return true;
  // The bus's usual socket under the session's runtime directory.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  struct stat st {};
  const std::string path = std::string(runtime) + "/bus";
  return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The portal wraps the value in one or two variants depending on its version.
GVariant* unwrap(GVariant* v) {
  while (v != nullptr && g_variant_is_of_type(v, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(v);
    g_variant_unref(v);
    v = inner;
  }
  return v;
}

}  // namespace

bool system_prefers_dark() {
  if (!session_bus_present()) return true;
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    g_clear_error(&error);
    return true;
  }
  // The shared connection must not end the process if the bus goes away.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  // Waits at most 300 ms and does not start the portal if it is not running; a reply of any type
  // other than "(v)" is an error.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
      "org.freedesktop.portal.Settings", "Read",
      g_variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, 300, nullptr, &error);
  bool dark = true;
  if (reply != nullptr) {
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    value = unwrap(value);
    // 1 prefers dark, 2 prefers light, 0 says nothing.
    if (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
      dark = g_variant_get_uint32(value) != 2;
    if (value != nullptr) g_variant_unref(value);
    g_variant_unref(reply);
  }
  // Cleared whether or not the call failed. The unref releases the connection reference that
  // g_bus_get_sync returned.
  g_clear_error(&error);
  g_object_unref(bus);
  return dark;
}

}  // namespace torven::desktop
