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

// `count` bytes of `a` weighted `share` / 256 and of `b` the rest, into `out`: Mix's sums for
// two sources, a channel (byte) at a time, which the compiler turns into vector arithmetic (each
// sum fits 16 bits).
void blend_bytes(const uint8_t* __restrict a, const uint8_t* __restrict b, uint16_t share,
                 uint8_t* __restrict out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const auto sum = static_cast<uint16_t>(a[i] * share + b[i] * (256 - share) + 128);
    out[i] = static_cast<uint8_t>(sum >> 8);
  }
}

// One packed 0x00RRGGBB pixel of `a` weighted `share` / 256 and of `b` the rest: blend_bytes's
// sums, red and blue side by side in one word (each sum fits its 16 bits), green in another.
uint32_t blend_pixel(uint32_t a, uint32_t b, uint32_t share) {
  const uint32_t rest = 256 - share;
  const uint32_t red_blue = (a & 0xFF00FF) * share + (b & 0xFF00FF) * rest + 0x800080;
  const uint32_t green = (a & 0xFF00) * share + (b & 0xFF00) * rest + 0x8000;
  return (red_blue >> 8 & 0xFF00FF) | (green >> 8 & 0xFF00);
}

const uint8_t* bytes_of(const uint32_t* pixels) {
  return reinterpret_cast<const uint8_t*>(pixels);
}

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
  // An output position covering at most two source positions (the picture shown at its size
  // or larger) is one blend: its first source position's share, the next one's the rest.
  // A whole factor (every share 256) is left to a plain repeat.
  taps.whole = output_size % source_size == 0;
  if (taps.widest <= 2 && !taps.whole) {
    taps.share.resize(static_cast<size_t>(output_size));
    for (int d = 0; d < output_size; ++d) {
      taps.share[static_cast<size_t>(d)] =
          taps.weight[static_cast<size_t>(taps.offset[static_cast<size_t>(d)])];
    }
  }
  return taps;
}

void SharpScaler::set_size(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  all_stale_ = true;
  source_w_ = source_h_ = 0;
  mixed_.assign(static_cast<size_t>(width_), 0);
}

void SharpScaler::scale_row_across(const Rgb* row, uint32_t* dst) {
  // Each source pixel packed once; one more, a copy of the last, for the blends whose whole
  // share is the last pixel's.
  const auto count = static_cast<size_t>(source_w_);
  packed_.resize(count + 1);
  for (size_t x = 0; x < count; ++x)
    packed_[x] = pack(row[x]);
  packed_[count] = packed_[count - 1];
  const uint32_t* p = packed_.data();
  const int* first = across_.first.data();
  if (across_.whole) {
    // Each pixel so many times over.
    const int times = width_ / source_w_;
    for (int x = 0; x < source_w_; ++x)
      std::fill_n(dst + static_cast<ptrdiff_t>(x) * times, times, p[x]);
    return;
  }
  if (!across_.share.empty()) {
    // Each position's two source pixels blended in place, without a branch: a picture of
    // letters changes between them too often for one to be guessed well.
    const uint16_t* share = across_.share.data();
    const int width = width_;  // not read again through `dst`
    for (int x = 0; x < width; ++x)
      dst[x] = blend_pixel(p[first[x]], p[first[x] + 1], share[x]);
    return;
  }
  for (int x = 0; x < width_; ++x) {
    const int begin = across_.offset[static_cast<size_t>(x)];
    const int end = across_.offset[static_cast<size_t>(x) + 1];
    Mix mix;
    for (int i = begin; i < end; ++i)
      mix.add(p[first[x] + i - begin], across_.weight[static_cast<size_t>(i)]);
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
    if (count == 2) {
      const uint32_t* upper = mixing_[0];
      const uint32_t* lower = mixing_[1];
      // Two rows alike (blank ones, the middle of a letter's stroke) mix into themselves.
      if (std::memcmp(upper, lower, sizeof(uint32_t) * static_cast<size_t>(width_)) == 0) {
        sink(y, upper);
        continue;
      }
      blend_bytes(bytes_of(upper), bytes_of(lower), down_.weight[static_cast<size_t>(begin)],
                  reinterpret_cast<uint8_t*>(mixed_.data()),
                  sizeof(uint32_t) * static_cast<size_t>(width_));
      sink(y, mixed_.data());
      continue;
    }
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
