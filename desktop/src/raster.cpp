// Figure documents to pixels with librsvg and cairo.
//
// Before the reader sees a document, the numbers of its geometry attributes
// are clamped to +-100000 and far-reaching line paths are clipped, so that a
// figure computed from extreme inputs still draws and no coordinate can push
// the rasteriser into huge work. Text comes from a private fontconfig
// configuration that holds only the embedded faces: the process never reads
// the system's fonts or configuration and never writes a font cache.

#include "desktop/src/raster.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include "desktop/src/embedded.hpp"
#include "engine/base/decimal.hpp"

namespace torven::desktop {
namespace {

constexpr double kNumberLimit = 100000.0;
constexpr double kClipThreshold = 3000.0;
constexpr double kBoxLeft = -4000.0, kBoxRight = 4520.0, kBoxTop = -4000.0, kBoxBottom = 4340.0;

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

bool is_numeric_attribute(std::string_view name) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "d", "x", "y", "r", "cx", "cy", "x1", "y1", "x2", "y2", "rx", "ry", "width", "height", "points"};
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

// ---- path clipping -------------------------------------------------------

struct Segment {
  char command = 0;
  std::vector<double> numbers;
};

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

bool inside_box(Point p) {
  return p.x >= kBoxLeft && p.x <= kBoxRight && p.y >= kBoxTop && p.y <= kBoxBottom;
}

// Liang-Barsky: the part of the line a-b inside the box, if any.
std::optional<std::pair<Point, Point>> clip_line(Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0.0, t1 = 1.0;
  const std::array<std::pair<double, double>, 4> edges = {{
      {-dx, a.x - kBoxLeft},
      {dx, kBoxRight - a.x},
      {-dy, a.y - kBoxTop},
      {dy, kBoxBottom - a.y},
  }};
  for (auto [p, q] : edges) {
    if (p == 0.0) {
      if (q < 0.0) return std::nullopt;  // parallel to this edge and outside it
      continue;
    }
    const double r = q / p;
    if (p < 0.0) {
      if (r > t0) t0 = r;
    } else if (r < t1) {
      t1 = r;
    }
  }
  if (t0 > t1) return std::nullopt;
  return std::pair{Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy}};
}

void write_point(std::string& out, char command, Point p) {
  out += command;
  out += format_trimmed(p.x);
  out += ',';
  out += format_trimmed(p.y);
  out += ' ';
}

std::string clip_segments(const std::vector<Segment>& segments) {
  std::string out;
  std::optional<Point> previous;
  Point pen;
  bool pen_valid = false;
  for (const Segment& seg : segments) {
    for (std::size_t i = 0; i + 1 < seg.numbers.size(); i += 2) {
      const Point p{seg.numbers[i], seg.numbers[i + 1]};
      const bool move = !previous || (seg.command == 'M' && i == 0);
      if (move) {
        if (inside_box(p)) {
          write_point(out, 'M', p);
          pen = p;
          pen_valid = true;
        } else {
          pen_valid = false;
        }
      } else if (auto part = clip_line(*previous, p)) {
        if (!pen_valid || pen != part->first) write_point(out, 'M', part->first);
        write_point(out, 'L', part->second);
        pen = part->second;
        pen_valid = true;
      }
      previous = p;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.empty()) out = "M0,0";
  return out;
}

// ---- limits --------------------------------------------------------------

// The figure documents are a few kilobytes of plain shapes and text (the
// largest about 5 KB with 43 elements and a 1.2 KB stylesheet). The reader has
// no time limit of its own, so a document far beyond that is not drawn at
// all: one too large, with too many elements, too much text or path data, too
// many composited groups, elements that multiply work or load resources (use,
// marker, pattern, filter, mask, image, foreignObject, XInclude), or a
// document type declaration (entities).
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
constexpr std::size_t kMaxElements = 2048;
constexpr std::size_t kMaxStyleBytes = 8 * 1024;
constexpr std::size_t kMaxTextBytes = 16 * 1024;
constexpr std::size_t kMaxPathBytes = 64 * 1024;
constexpr std::size_t kMaxGroups = 64;

bool drawable_element(std::string_view name) {
  static constexpr std::array<std::string_view, 19> kNames = {
      "svg",  "g",        "defs",     "style", "title",          "desc",           "clipPath",
      "rect", "circle",   "ellipse",  "line",  "polyline",       "polygon",        "path",
      "text", "tspan",    "linearGradient",    "radialGradient", "stop"};
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

// How many times the text sets a property that makes the renderer composite
// a whole layer: opacity (not fill- or stroke-opacity), clip-path, mask.
std::size_t group_properties(std::string_view text) {
  std::size_t n = 0;
  for (std::string_view word : {"opacity", "clip-path", "mask"}) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + word.size())) {
      if (word == "opacity" && at > 0 && text[at - 1] == '-') continue;
      ++n;
    }
  }
  return n;
}

// The byte count of every " d" and " points" value.
std::size_t path_bytes(std::string_view tag) {
  std::size_t n = 0;
  for (std::string_view name : {" d=\"", " points=\""}) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
      const std::size_t start = at + name.size();
      const std::size_t close = tag.find('"', start);
      n += (close == std::string_view::npos ? tag.size() : close) - start;
    }
  }
  return n;
}

bool within_limits(std::string_view doc) {
  if (doc.size() > kMaxDocumentBytes) return false;
  std::size_t elements = 0, style_bytes = 0, text_bytes = 0, geometry_bytes = 0, groups = 0;
  std::size_t i = 0, text_start = 0;
  auto skip_past = [&](std::string_view close) {
    const std::size_t at = doc.find(close, i);
    i = at == std::string_view::npos ? doc.size() : at + close.size();
  };
  while ((i = doc.find('<', i)) != std::string_view::npos) {
    text_bytes += i - text_start;
    const std::string_view rest = doc.substr(i);
    if (rest.starts_with("<!--")) {
      skip_past("-->");
    } else if (rest.starts_with("<![CDATA[")) {
      const std::size_t start = i;
      skip_past("]]>");
      text_bytes += i - start;
    } else if (rest.starts_with("<?")) {
      skip_past("?>");
    } else if (rest.starts_with("<!")) {
      return false;  // a document type declaration: entities
    } else if (rest.starts_with("</")) {
      skip_past(">");
    } else {
      std::size_t n = 1;
      while (n < rest.size() && is_name_char(rest[n])) ++n;
      const std::string_view name = rest.substr(1, n - 1);
      if (n < rest.size() && rest[n] == ':') return false;  // a prefixed name
      if (!drawable_element(name) || ++elements > kMaxElements) return false;
      const std::size_t start = i;
      skip_past(">");
      const std::string_view tag = doc.substr(start, i - start);
      geometry_bytes += path_bytes(tag);
      groups += group_properties(tag);
      if (name == "style") {
        // One rule can apply to every element: no compositing rules at all.
        const std::size_t style_start = i;
        skip_past("</style>");
        const std::string_view style = doc.substr(style_start, i - style_start);
        style_bytes += style.size();
        if (style_bytes > kMaxStyleBytes || group_properties(style) != 0) return false;
      }
    }
    text_start = i;
  }
  text_bytes += doc.size() - std::min(doc.size(), text_start);
  return text_bytes <= kMaxTextBytes && geometry_bytes <= kMaxPathBytes && groups <= kMaxGroups;
}

// ---- fonts ---------------------------------------------------------------

// The figures ask for system-ui and sans-serif, and for a monospace list of
// names that are not here; every generic name maps to an embedded face, and
// any other name falls back to DejaVu Sans.
constexpr const char* kFontRules = R"(<?xml version="1.0"?>
<fontconfig>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>system-ui</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>ui-monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

// A sealed in-memory copy of one face that fontconfig and FreeType can open by
// name. The descriptor stays open for the life of the process.
std::optional<std::string> memory_font_file(std::string_view bytes) {
  const int fd = memfd_create("torven-font", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return std::nullopt;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      close(fd);
      return std::nullopt;
    }
    done += static_cast<std::size_t>(n);
  }
  fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
  return "/proc/self/fd/" + std::to_string(fd);
}

bool install_fonts() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return false;
  bool ok = FcConfigParseAndLoadFromMemory(
                config, reinterpret_cast<const FcChar8*>(kFontRules), FcFalse) == FcTrue;
  // No font directories: building the configuration scans nothing.
  ok = FcConfigBuildFonts(config) == FcTrue && ok;
  for (std::string_view face :
       {embedded::font_sans(), embedded::font_sans_bold(), embedded::font_mono()}) {
    const std::optional<std::string> path = memory_font_file(face);
    ok = path && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path->c_str())) &&
         ok;
  }
  // Installed even when a face is missing, so that fontconfig never loads the
  // system configuration in its place.
  ok = FcConfigSetCurrent(config) == FcTrue && ok;
  FcConfigDestroy(config);  // the current configuration keeps its own reference
  return ok;
}

// ---- rendering -----------------------------------------------------------

struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};
struct CairoSurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The document's size in its own units: width and height when they resolve
// to pixels, else the viewBox.
std::optional<std::pair<double, double>> document_size(RsvgHandle* handle) {
  double w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    gboolean has_w = FALSE, has_h = FALSE, has_box = FALSE;
    RsvgLength lw{}, lh{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &lw, &has_h, &lh, &has_box, &box);
    if (!has_box) return std::nullopt;
    w = box.width;
    h = box.height;
  }
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
  return std::pair{w, h};
}

std::uint32_t pixel_side(double size, float scale) {
  const double v = std::ceil(size * static_cast<double>(scale));
  if (!(v >= 1.0)) return 1;  // negative, zero and NaN
  if (v >= kMaxRasterSide) return kMaxRasterSide;
  return static_cast<std::uint32_t>(v);
}

std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
  const double v = static_cast<double>(c) / (static_cast<double>(a) / 255.0) + 0.5;
  return v >= 255.0 ? 255 : static_cast<std::uint8_t>(v);
}

}  // namespace

std::string format_trimmed(double v) {
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0");
  while (!s.empty() && s.back() == '0' && s.find('.') != std::string::npos) s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s.empty() || s == "-") return std::string(1, '0');
  return s;
}

void push_clamped_number(std::string& token, std::string& out) {
  if (token.empty()) return;
  const std::optional<double> v = base::parse_decimal(token);
  if (!v || std::fabs(*v) <= kNumberLimit) {
    out += token;
  } else if (!std::isfinite(*v)) {
    out += '0';
  } else {
    out += format_trimmed(std::clamp(*v, -kNumberLimit, kNumberLimit));
  }
  token.clear();
}

std::string clamp_svg_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::string token;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      token += c;
    } else if (c == '+' || c == '-') {
      if (token.empty() || token.back() == 'e' || token.back() == 'E') {
        token += c;
      } else {
        push_clamped_number(token, out);
        out += c;
      }
    } else if (c == 'e' || c == 'E') {
      if (!token.empty()) {
        token += c;
      } else {
        out += c;
      }
    } else {
      push_clamped_number(token, out);
      out += c;
    }
  }
  push_clamped_number(token, out);
  return out;
}

std::string clip_path_data(std::string_view d) {
  std::vector<Segment> segments;
  bool plain = true;
  bool far = false;
  std::string number;
  auto finish_number = [&] {
    if (number.empty()) return;
    const std::optional<double> v = base::parse_decimal(number);
    // An overflowing number ("1e999") is not taken as a coordinate: the
    // clamping path turns it into 0 instead of carrying infinities into the
    // clipping arithmetic.
    if (!v || !std::isfinite(*v) || segments.empty()) {
      plain = false;
    } else {
      segments.back().numbers.push_back(*v);
      far = far || std::fabs(*v) > kClipThreshold;
    }
    number.clear();
  };
  for (char c : d) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && c != 'e' && c != 'E') {
      finish_number();
      segments.push_back(Segment{c, {}});
      if (c != 'M' && c != 'L') plain = false;
    } else if (c == ' ' || c == ',') {
      finish_number();
    } else if (c == '-' && !number.empty() && number.back() != 'e' && number.back() != 'E') {
      finish_number();
      number += c;
    } else {
      number += c;
    }
  }
  finish_number();
  bool even = true;
  for (const Segment& s : segments) even = even && s.numbers.size() % 2 == 0;
  if (!plain || !even) return clamp_svg_numbers(d);
  if (!far) return std::string(d);
  return clip_segments(segments);
}

std::string rewrite_svg_attributes(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t eq = svg.find("=\"", pos);
    if (eq == std::string_view::npos) break;
    const std::size_t value_start = eq + 2;
    const std::size_t close = svg.find('"', value_start);
    if (close == std::string_view::npos) break;
    std::size_t name_start = eq;
    while (name_start > 0 && is_name_char(svg[name_start - 1])) --name_start;
    const std::string_view name = svg.substr(name_start, eq - name_start);
    const std::string_view value = svg.substr(value_start, close - value_start);
    out.append(svg.substr(pos, value_start - pos));
    if (name_start > 0 && svg[name_start - 1] == ' ' && is_numeric_attribute(name)) {
      out += name == "d" ? clip_path_data(value) : clamp_svg_numbers(value);
    } else {
      out.append(value);
    }
    out += '"';
    pos = close + 1;
  }
  out.append(svg.substr(pos));
  return out;
}

void recolour_for_dark(std::string& svg) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kGreys = {{
      {"#85828f", "#b4b1bf"},
      {"#7f7c8a", "#b9b6c4"},
      {"#8a8794", "#a19eac"},
  }};
  for (auto [from, to] : kGreys) {
    for (std::size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + to.size()))
      svg.replace(at, from.size(), to);
  }
}

namespace {
// Drops Pango's messages; every other message goes where GLib sends it.
GLogWriterOutput log_writer(GLogLevelFlags level, const GLogField* fields, gsize n_fields,
                            gpointer data) {
  for (gsize i = 0; i < n_fields; ++i) {
    if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0 && fields[i].length < 0 &&
        std::strcmp(static_cast<const char*>(fields[i].value), "Pango") == 0)
      return G_LOG_WRITER_HANDLED;
  }
  return g_log_writer_default(level, fields, n_fields, data);
}
}  // namespace

bool make_svg_options() {
  static const bool fonts_ok = [] {
    // Pango, which lays out the figures' text for librsvg and is used by
    // nothing else here, warns on standard error about sizes it cannot
    // scale; the program keeps standard error for its own reports.
    g_log_set_writer_func(log_writer, nullptr, nullptr);
    return install_fonts();
  }();
  return fonts_ok;
}

std::optional<Raster> rasterize_figure(std::string_view svg, bool dark, float scale) {
  if (svg.empty() || !within_limits(svg)) return std::nullopt;
  std::string text = rewrite_svg_attributes(svg);
  if (dark) recolour_for_dark(text);
  return render_svg(text, scale);
}

std::optional<Raster> render_svg(std::string_view text, float scale) {
  if (text.empty()) return std::nullopt;
  make_svg_options();

  // No base file: librsvg then loads no referenced file or URL at all (only
  // data: URLs inside the document), and the XML parser keeps its safety
  // limits (no RSVG_HANDLE_FLAG_UNLIMITED).
  std::unique_ptr<GInputStream, GObjectUnref> stream(
      g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_stream_sync(
      stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (error != nullptr) g_error_free(error);
  if (!handle) return std::nullopt;
  const auto size = document_size(handle.get());
  if (!size) return std::nullopt;

  // cairo draws straight into the raster's own bytes: a zeroed buffer is a
  // transparent pixmap, and a row of ARGB32 is exactly 4 * width bytes.
  Raster raster;
  raster.width = pixel_side(size->first, scale);
  raster.height = pixel_side(size->second, scale);
  raster.pixels.resize(std::size_t(raster.width) * raster.height * 4);
  const int stride = static_cast<int>(raster.width) * 4;
  if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(raster.width)) != stride)
    return std::nullopt;
  {
    std::unique_ptr<cairo_surface_t, CairoSurfaceFree> surface(cairo_image_surface_create_for_data(
        raster.pixels.data(), CAIRO_FORMAT_ARGB32, static_cast<int>(raster.width),
        static_cast<int>(raster.height), stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    if (std::isfinite(scale) && scale > 0.0f) {
      std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
      cairo_scale(cr.get(), scale, scale);
      const RsvgRectangle viewport{0.0, 0.0, size->first, size->second};
      const gboolean drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
      if (error != nullptr) g_error_free(error);
      if (!drawn || cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    }
    cairo_surface_finish(surface.get());
  }

  // In place: cairo's ARGB32 is a native-endian word per pixel with
  // premultiplied colour; the raster is straight-alpha RGBA bytes.
  std::uint8_t* px = raster.pixels.data();
  std::uint8_t* const end = px + raster.pixels.size();
  for (; px != end; px += 4) {
    std::uint32_t word;
    std::memcpy(&word, px, 4);
    const std::uint32_t a = word >> 24;
    if (a == 0) continue;  // premultiplied: the whole word is already 0
    const std::uint32_t r = (word >> 16) & 0xff, g = (word >> 8) & 0xff, b = word & 0xff;
    if (a == 255) {
      px[0] = std::uint8_t(r), px[1] = std::uint8_t(g), px[2] = std::uint8_t(b);
    } else {
      px[0] = unpremultiply(r, a), px[1] = unpremultiply(g, a), px[2] = unpremultiply(b, a);
    }
    px[3] = std::uint8_t(a);
  }
  return raster;
}

}  // namespace torven::desktop
