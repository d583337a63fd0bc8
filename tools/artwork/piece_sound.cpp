#include "piece_sound.h"

#include <QByteArray>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace artwork {
namespace {

constexpr int Rate = 22050;
constexpr double Length = 0.65;

// A fixed noise source, so that every run writes the same file.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  std::uint64_t state_ = 0x5EED2026ULL;
};

struct Mode {
  double frequency, decay, amplitude;  // Hz, seconds, relative
};

void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, std::uint32_t v) {
  Put16(b, static_cast<int>(v & 0xFFFF));
  Put16(b, static_cast<int>(v >> 16));
}

}  // namespace

std::vector<double> PieceSoundSamples() {
  // The piece's own ringing (high, short) and the board's body (low, longer).
  const Mode modes[] = {
      {188.0, 0.060, 0.30},  {412.0, 0.045, 0.32},  {923.0, 0.034, 0.55},  {1370.0, 0.026, 0.80},
      {1985.0, 0.020, 0.60}, {2710.0, 0.014, 0.42}, {3540.0, 0.010, 0.30}, {4630.0, 0.007, 0.22},
  };
  // Two strikes: the piece lands, and settles 11 ms later.
  const double strikes[][2] = {{0.004, 1.0}, {0.015, 0.22}};
  const int n = static_cast<int>(Rate * Length);
  std::vector<double> out(n, 0.0);
  Noise noise;
  double lowPassed = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / Rate;
    double v = 0.0;
    for (const auto& strike : strikes) {
      const double s = t - strike[0];
      if (s < 0) continue;
      for (const Mode& m : modes)
        v += strike[1] * m.amplitude * std::exp(-s / m.decay) *
             std::sin(2.0 * std::numbers::pi * m.frequency * s);
      // The contact itself: a click of noise under a millisecond long.
      const double click = noise.Next() * std::exp(-s / 0.0006) * strike[1];
      lowPassed += 0.55 * (click - lowPassed);
      v += 1.6 * lowPassed;
    }
    out[i] = v;
  }
  double peak = 0.0;
  for (double v : out) peak = std::max(peak, std::abs(v));
  // Peak at 0.8 of full scale; the last 50 ms fade out to silence.
  const int fade = Rate / 20;
  for (int i = 0; i < n; ++i) {
    out[i] *= 0.8 / peak;
    if (i >= n - fade) out[i] *= static_cast<double>(n - 1 - i) / fade;
  }
  return out;
}

bool MakePieceSound(Output& out) {
  const std::vector<double> samples = PieceSoundSamples();
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray wav;
  wav.append("RIFF");
  Put32(wav, 36 + data);
  wav.append("WAVEfmt ");
  Put32(wav, 16);
  Put16(wav, 1);         // PCM
  Put16(wav, 1);         // mono
  Put32(wav, Rate);      // samples a second
  Put32(wav, Rate * 2);  // bytes a second
  Put16(wav, 2);         // bytes a sample
  Put16(wav, 16);        // bits a sample
  wav.append("data");
  Put32(wav, data);
  for (double v : samples) Put16(wav, static_cast<int>(std::lround(v * 32767.0)));
  return out.SaveBytes(wav, "sounds/komaoto.wav");
}

QImage PieceSoundPreview() {
  const std::vector<double> samples = PieceSoundSamples();
  QImage image(1200, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::gray);
  p.drawLine(0, 150, 1200, 150);
  p.setPen(Qt::black);
  // The first 120 ms above, the whole sound below.
  const int first = Rate * 12 / 100;
  for (int x = 0; x < 1200; ++x) {
    const double a = samples[static_cast<std::size_t>(x) * first / 1200];
    p.drawLine(x, 75, x, 75 - static_cast<int>(a * 70));
    const std::size_t from = static_cast<std::size_t>(x) * samples.size() / 1200;
    double m = 0.0;
    for (std::size_t i = from; i < from + samples.size() / 1200; ++i)
      m = std::max(m, std::abs(samples[i]));
    p.drawLine(x, 225 - static_cast<int>(m * 70), x, 225 + static_cast<int>(m * 70));
  }
  return image;
}

}  // namespace artwork
