#pragma once
// The figures of an answer on their way from a worker thread to the page:
// drawn by the figure chooser, rasterised on the worker, turned into textures
// on the window thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/src/raster.hpp"
#include "desktop/src/threads.hpp"
#include "engine/model/pack.hpp"

namespace torven::desktop {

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
      : id_(id), width_(width), height_(height) {}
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
  explicit operator bool() const { return id_ != 0; }

 private:
  void release();
  void swap(Texture& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
  }
  std::uint32_t id_ = 0;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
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

// The body of the redraw thread.
void rerasterise_figures(RedrawJob job);

}  // namespace torven::desktop
