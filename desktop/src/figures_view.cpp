#include "desktop/src/figures_view.hpp"

#include <GL/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/src/app.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/frame.hpp"
#include "engine/base/json.hpp"
#include "engine/figures/figures.hpp"

namespace torven::desktop {

void Texture::release() {
  if (id_ != 0) {
    const GLuint id = id_;
    glDeleteTextures(1, &id);
  }
  id_ = width_ = height_ = 0;
}

namespace {

std::string string_member(const base::Json& object, std::string_view key) {
  const base::Json* v = object.find(key);
  return v && v->is_string() ? v->as_string() : std::string();
}

// One GL texture of straight-alpha RGBA pixels, or nothing when GL refuses.
//
// The pixels stay straight (not premultiplied): the GUI layer's OpenGL
// renderer blends every draw with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA), which
// expects straight colour; premultiplied texels would have their alpha
// applied twice and draw every soft edge too dark.
std::optional<Texture> make_texture(const Raster& raster) {
  if (raster.width == 0 || raster.height == 0 ||
      raster.pixels.size() != std::size_t(raster.width) * raster.height * 4)
    return std::nullopt;
  GLint previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  GLuint id = 0;
  glGenTextures(1, &id);
  if (id == 0) return std::nullopt;
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // no mipmaps
  GLint unpack_alignment = 4, unpack_row_length = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack_alignment);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &unpack_row_length);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(raster.width), GLsizei(raster.height), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, raster.pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpack_alignment);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, unpack_row_length);
  glBindTexture(GL_TEXTURE_2D, GLuint(previous));
  return Texture(id, raster.width, raster.height);
}

std::shared_ptr<const Raster> shared_raster(std::string_view svg, bool dark, float scale) {
  std::optional<Raster> r = rasterize_figure(svg, dark, scale);
  return r ? std::make_shared<const Raster>(std::move(*r)) : nullptr;
}

// The window tests' view of the grid: each image's texture and rectangle,
// one line per frame on standard error while TORVEN_WINDOW_PROBE is set.
bool probing() {
  static const bool on = std::getenv("TORVEN_WINDOW_PROBE") != nullptr;
  return on;
}

// One cell of the grid, inside its card `width` wide.
void figure_cell(const FigureView& view, const Palette& palette, float width, std::string& probe) {
  {
    FontScope bold(Family::Bold, 15.0f);
    colored_text(palette.strong_text, view.item.title);
  }
  if (!view.texture) {
    colored_text(palette.bad, "This figure could not be drawn.");
    if (probing()) probe += " img=none";
  } else {
    const Texture& t = *view.texture;
    const auto [w, h] = figure_image_size(width, t.width(), t.height());
    const float left = ImGui::GetCursorPosX();
    ImGui::SetCursorPosX(left + std::max(0.0f, (width - w) / 2.0f));
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(t.id())), ImVec2(w, h));
    if (probing()) {
      const ImVec2 min = ImGui::GetItemRectMin();
      char buf[96];
      std::snprintf(buf, sizeof buf, " img=%llu:%d,%d,%d,%d",
                    static_cast<unsigned long long>(t.serial()), int(min.x), int(min.y), int(w),
                    int(h));
      probe += buf;
    }
  }
  if (!view.item.caption.empty()) {
    FontScope small(Family::Proportional, kSmallSize);
    colored_text(palette.weak_text, view.item.caption);
  }
}

}  // namespace

std::vector<FigureItem> draw_figures(const model::ModelPack& pack, std::string_view request_text,
                                     bool dark, float scale) {
  std::vector<figures::Figure> drawn;
  {
    auto request = base::parse_json(request_text);
    if (!request) return {};
    figures::FigureRequest r = figures::read_figure_request(*request);
    // Only the answer this thread computed for exactly this request.
    std::optional<figures::CachedAnswer> cached;
    if (std::optional<CachedAnswer> entry = take_cached_answer(figures::request_fingerprint(*request)))
      cached = figures::CachedAnswer{std::move(entry->answer), entry->cost};
    drawn = figures::figures_for_answer(pack, r.key, r.inputs, r.target, r.budget, r.ms,
                                        std::move(cached));
  }
  if (drawn.empty()) return {};

  // The list crosses as JSON text, as it does between engine and window.
  std::string text = figures::figures_json(drawn);
  drawn.clear();
  const auto list = base::parse_json(text);
  if (!list || !list->is_array()) return {};

  std::vector<FigureItem> items;
  items.reserve(list->as_array().size());
  for (const base::Json& element : list->as_array()) {
    FigureItem item;
    item.svg = string_member(element, "svg");
    item.slug = string_member(element, "slug");
    item.title = string_member(element, "title");
    item.caption = string_member(element, "caption");
    item.raster = shared_raster(item.svg, dark, scale);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<FigureView> figure_textures(std::vector<FigureItem> items) {
  std::vector<FigureView> views;
  views.reserve(items.size());
  for (FigureItem& item : items) {
    FigureView view;
    if (item.raster) view.texture = make_texture(*item.raster);
    view.item = std::move(item);
    views.push_back(std::move(view));
  }
  return views;
}

void rerasterise_figures(RedrawJob job) {
  for (FigureItem& item : job.figures) item.raster = shared_raster(item.svg, job.dark, 2.0f);
  if (job.results) {
    job.results->send(WorkerMessage{
        Redrawn{std::move(job.figures), job.request_id, job.page_serial, job.dark}});
  }
  job.gui.request_repaint();
}

void start_redraw(App& app) {
  const CapPage* page = capability_page(app);
  if (page == nullptr || page->figures.empty() || page->figures_dark == app.dark) return;
  // A computation in flight carries the same request id and brings figures
  // of its own; redrawing the old ones now could replace its figures with
  // stale ones. Its figures are redrawn when they arrive in the old theme.
  if (page->busy) return;
  RedrawJob job;
  job.results = app.results;
  job.figures.reserve(page->figures.size());
  for (const FigureView& view : page->figures) job.figures.push_back(view.item);  // rasters shared
  job.gui = app.gui;
  job.request_id = app.request_counter;
  job.page_serial = page->serial;
  job.dark = app.dark;
  // A thread that cannot start leaves the figures in their old colours.
  spawn_detached([job = std::move(job)]() mutable { rerasterise_figures(std::move(job)); });
}

int figure_columns(float available) { return available >= 900.0f ? 2 : 1; }

std::pair<float, float> figure_image_size(float available, std::uint32_t w, std::uint32_t h) {
  if (w == 0 || h == 0) return {0.0f, 0.0f};
  const float width = std::max(0.0f, std::min(available, 0.8f * float(w)));
  return {width, width * float(h) / float(w)};
}

void draw_figure_grid(const std::vector<FigureView>& views, const Palette& palette) {
  const float available = ImGui::GetContentRegionAvail().x;
  const int columns = figure_columns(available);
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float cell = std::max(40.0f, (available - gap * float(columns - 1)) / float(columns));
  std::string probe;
  for (std::size_t row = 0; row < views.size(); row += std::size_t(columns)) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    float bottom = origin.y;
    for (int i = 0; i < columns && row + std::size_t(i) < views.size(); ++i) {
      const FigureView& view = views[row + std::size_t(i)];
      ImGui::PushID(static_cast<int>(row) + i);
      ImGui::SetCursorScreenPos(ImVec2(origin.x + float(i) * (cell + gap), origin.y));
      draw_card(palette, cell, [&](float inner) { figure_cell(view, palette, inner, probe); });
      bottom = std::max(bottom, ImGui::GetItemRectMax().y);
      ImGui::PopID();
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(ImVec2(available, bottom - origin.y));
    add_space(8.0f);
  }
  if (probing()) std::fprintf(stderr, "figures: columns=%d%s\n", columns, probe.c_str());
}

}  // namespace torven::desktop
