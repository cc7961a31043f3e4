#pragma once
// The figures of an answer on their way from a worker thread to the page:
// drawn by the figure chooser, rasterised on the worker, turned into textures
// on the window thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/src/palette.hpp"
#include "desktop/src/raster.hpp"
#include "desktop/src/threads.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {

struct App;
struct WorkerMessage;

// One figure of an answer. Copies share the raster.
struct FigureItem {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;  // as the chooser wrote it, before any rewriting
  std::shared_ptr<const Raster> raster;  // null when rasterising failed
};

// A texture of the window's GPU context; made and released on the window
// thread only. Move-only: the view that holds it owns it.
class Texture {
 public:
  Texture() = default;
  Texture(std::uint32_t id, std::uint32_t width, std::uint32_t height)
      : id_(id), width_(width), height_(height), serial_(next_serial()) {}
  Texture(Texture&& other) noexcept { swap(other); }
  Texture& operator=(Texture&& other) noexcept {
    if (this != &other) {
      release();
      swap(other);
    }
    return *this;
  }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() { release(); }

  std::uint32_t id() const { return id_; }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  // Counts the textures made, never reused: GL may give a new texture the
  // name of one just deleted, so the name does not tell a new picture.
  std::uint64_t serial() const { return serial_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void release();
  void swap(Texture& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(serial_, other.serial_);
  }
  static std::uint64_t next_serial() {
    static std::uint64_t made = 0;  // textures are made on the window thread only
    return ++made;
  }
  std::uint32_t id_ = 0;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  std::uint64_t serial_ = 0;
};

// One figure as the page shows it.
struct FigureView {
  std::optional<Texture> texture;  // absent when the item has no raster
  FigureItem item;
};

// What the redraw thread started by a theme switch needs.
struct RedrawJob {
  ChannelHandle<WorkerMessage> results;
  std::vector<FigureItem> figures;
  GuiHandle gui;
  std::uint64_t request_id = 0;
  std::uint64_t page_serial = 0;
  bool dark = false;
};

// The figures of the request just computed, in the chooser's order, each
// rasterised at `scale` for the theme. Never fails: a request that does not
// read gives none.
std::vector<FigureItem> draw_figures(const model::ModelPack& pack, std::string_view request_text,
                                     bool dark, float scale);

// Window thread only: one view per item, in order.
std::vector<FigureView> figure_textures(std::vector<FigureItem> items);

// The body of the redraw thread: every figure drawn again for the job's
// theme, sent back as one Redrawn message, then a repaint request.
void rerasterise_figures(RedrawJob job);

// The theme switch's redraw, called after App.dark has changed: when the open
// capability page shows figures drawn for the other theme and no computation
// is running for it, a detached thread redraws them for the current request
// and page. Otherwise nothing.
void start_redraw(App& app);

// The grid of figure cells: two columns from 900 points of width, one below;
// each cell a card with the title, the image (or a note in `bad` when the
// figure could not be drawn) and the caption.
void draw_figure_grid(const std::vector<FigureView>& views, const Palette& palette);

// Columns of the grid at an available width.
int figure_columns(float available);
// Width and height of a figure image of w x h pixels in `available` points:
// at most 0.8 of its pixel width (figures are drawn at twice their document
// size), aspect ratio kept.
std::pair<float, float> figure_image_size(float available, std::uint32_t w, std::uint32_t h);

}  // namespace torven::desktop
