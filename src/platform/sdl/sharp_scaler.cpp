#include "platform/sdl/sharp_scaler.hpp"

#include <algorithm>
#include <cstring>

namespace verdanis::platform {

namespace {

uint32_t pack(const Rgb& c) {
  return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

// Weighted sum of packed pixels, weights out of 256.
struct Mix {
  uint32_t r = 0, g = 0, b = 0;
  void add(uint32_t p, uint32_t w) {
    r += (p >> 16 & 0xFF) * w;
    g += (p >> 8 & 0xFF) * w;
    b += (p & 0xFF) * w;
  }
  uint32_t packed() const {
    return ((r + 128) >> 8) << 16 | ((g + 128) >> 8) << 8 | ((b + 128) >> 8);
  }
};

}  // namespace

SharpScaler::Taps SharpScaler::make_taps(int source_size, int output_size) {
  // In units of 1/(source_size * output_size): output position d spans
  // [d * source_size, (d + 1) * source_size), source position s spans
  // [s * output_size, (s + 1) * output_size).
  Taps taps;
  taps.first.resize(static_cast<size_t>(output_size));
  taps.offset.resize(static_cast<size_t>(output_size) + 1);
  for (int d = 0; d < output_size; ++d) {
    const long long lo = static_cast<long long>(d) * source_size;
    const long long hi = lo + source_size;
    const int s0 = static_cast<int>(lo / output_size);
    const int s1 = static_cast<int>((hi - 1) / output_size);
    taps.first[static_cast<size_t>(d)] = s0;
    taps.offset[static_cast<size_t>(d)] = static_cast<int>(taps.weight.size());
    taps.widest = std::max(taps.widest, s1 - s0 + 1);
    int given = 0;
    size_t largest = taps.weight.size();
    for (int s = s0; s <= s1; ++s) {
      const long long overlap = std::min(hi, static_cast<long long>(s + 1) * output_size) -
                                std::max(lo, static_cast<long long>(s) * output_size);
      taps.weight.push_back(static_cast<uint16_t>(overlap * 256 / source_size));
      if (taps.weight.back() > taps.weight[largest]) largest = taps.weight.size() - 1;
      given += taps.weight.back();
    }
    // Rounding leftovers go to the largest share, so every output pixel weighs 256.
    taps.weight[largest] = static_cast<uint16_t>(taps.weight[largest] + (256 - given));
  }
  taps.offset[static_cast<size_t>(output_size)] = static_cast<int>(taps.weight.size());
  return taps;
}

void SharpScaler::set_size(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  all_stale_ = true;
  source_w_ = source_h_ = 0;
  mixed_.assign(static_cast<size_t>(width_), 0);
}

void SharpScaler::scale_row_across(const Rgb* row, uint32_t* dst) const {
  for (int x = 0; x < width_; ++x) {
    const int begin = across_.offset[static_cast<size_t>(x)];
    const int end = across_.offset[static_cast<size_t>(x) + 1];
    const int s = across_.first[static_cast<size_t>(x)];
    if (end - begin == 1) {
      dst[x] = pack(row[s]);
      continue;
    }
    Mix mix;
    for (int i = begin; i < end; ++i)
      mix.add(pack(row[s + i - begin]), across_.weight[i]);
    dst[x] = mix.packed();
  }
}

const uint32_t* SharpScaler::wide_row(const SourceRows& source, int y) {
  // Output rows are worked out in order, and each mixes at most down_.widest consecutive
  // source rows, so that many slots (plus one) never evict a row still needed.
  const size_t slot = static_cast<size_t>(y) % wide_of_.size();
  uint32_t* row = &wide_[slot * static_cast<size_t>(width_)];
  if (wide_of_[slot] != y) {
    scale_row_across(source.row(y), row);
    wide_of_[slot] = y;
  }
  return row;
}

RowBand SharpScaler::update(const SourceRows& source, RowBand changed, const RowSink& sink) {
  if (source.width <= 0 || source.height <= 0 || width_ == 0) return {};
  if (source.width != source_w_ || source.height != source_h_) {
    source_w_ = source.width;
    source_h_ = source.height;
    across_ = make_taps(source_w_, width_);
    down_ = make_taps(source_h_, height_);
    all_stale_ = true;
  }
  if (all_stale_) changed = {0, source_h_};
  all_stale_ = false;
  const int first = std::max(changed.first, 0);
  const int end = std::min(changed.end, source_h_);
  if (first >= end) return {};
  // The slots are filled afresh: the source may have changed since the last update.
  wide_of_.assign(static_cast<size_t>(down_.widest) + 1, -1);
  wide_.resize(wide_of_.size() * static_cast<size_t>(width_));
  mixing_.resize(static_cast<size_t>(down_.widest));

  // Output rows that take anything from source rows first .. end - 1.
  const int out_first = static_cast<int>(static_cast<long long>(first) * height_ / source_h_);
  const int out_end = std::min(
      height_,
      static_cast<int>((static_cast<long long>(end) * height_ + source_h_ - 1) / source_h_));
  for (int y = out_first; y < out_end; ++y) {
    const int begin = down_.offset[static_cast<size_t>(y)];
    const int stop = down_.offset[static_cast<size_t>(y) + 1];
    const int s = down_.first[static_cast<size_t>(y)];
    if (stop - begin == 1) {
      sink(y, wide_row(source, s));
      continue;
    }
    const int count = stop - begin;
    for (int i = 0; i < count; ++i)
      mixing_[static_cast<size_t>(i)] = wide_row(source, s + i);
    for (int x = 0; x < width_; ++x) {
      Mix mix;
      for (int i = 0; i < count; ++i)
        mix.add(mixing_[static_cast<size_t>(i)][x], down_.weight[begin + i]);
      mixed_[static_cast<size_t>(x)] = mix.packed();
    }
    sink(y, mixed_.data());
  }
  return {out_first, out_end};
}

}  // namespace verdanis::platform
